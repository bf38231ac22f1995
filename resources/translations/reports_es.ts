<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt">
    <context>
        <name>reports::TViewRel</name>
        <message>
            <source>Página</source>
            <translation>Página</translation>
        </message>
        <message>
            <source>de</source>
            <translation>de</translation>
        </message>
        <message>
            <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
            <translation>Archivos QuickRep (*.qrp)|*.qrp</translation>
        </message>
        <message>
            <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
            <translation>Archivos Adobe PDF (*.pdf)|*.pdf</translation>
        </message>
        <message>
            <source>Ficheiros Microsoft Excel(*.xlsx)|*.xlsx</source>
            <translation>Archivos de Microsoft Excel (*.xlsx)|*.xlsx</translation>
        </message>
        <message>
            <source>Ficheiros HTML(*.html)|*.html</source>
            <translation>Archivos HTML (*.html)|*.html</translation>
        </message>
        <message>
            <source>Ficheiros TXT(*.txt)|*.txt</source>
            <translation>Archivos TXT (*.txt)|*.txt</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Selecção da página: de 1 até</source>
            <translation>Selección de la página: de 1 a</translation>
        </message>
        <message>
            <source>Digite o número da página:</source>
            <translation>Escriba el número de la página:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Guardar como</translation>
        </message>
        <message>
            <source>Sem resultados.</source>
            <translation>Sin resultados.</translation>
        </message>
        <message>
            <source>O ficheiro não existe.</source>
            <translation>El archivo no existe.</translation>
        </message>
        <message>
            <source>Sem título</source>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Não foi possível guardar o ficheiro.</source>
            <translation>No se pudo guardar el archivo.</translation>
        </message>
        <message>
            <source>Não foi possível abrir o relatório.</source>
            <translation>No se pudo abrir el informe.</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>No hay ninguna impresora instalada.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o relatório.</source>
            <translation>No se pudo imprimir el informe.</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>O ficheiro já existe:</source>
            <translation>El archivo ya existe:</translation>
        </message>
        <message>
            <source>Quer substituí-lo?</source>
            <translation>¿Quiere sustituirlo?</translation>
        </message>
        <message>
            <source>A preparar o relatório...</source>
            <translation>Preparando el informe...</translation>
        </message>
        <message>
            <source>A aguardar a última página...</source>
            <translation>Esperando la última página...</translation>
        </message>
        <message>
            <source>imprimir|imprime o relatório</source>
            <translation>imprimir|imprime el informe</translation>
        </message>
        <message>
            <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
            <translation>abrir(QRP)|abre un informe en formato quick report (qrp)</translation>
        </message>
        <message>
            <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
            <translation>guardar(QRP)|guardar en formato quick report (qrp)</translation>
        </message>
        <message>
            <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
            <translation>guardar(PDF)|guardar en formato acrobat reader (pdf)</translation>
        </message>
        <message>
            <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
            <translation>guardar(XLS)|guardar en formato Microsoft Excel (xls)</translation>
        </message>
        <message>
            <source>guardar(HTML)|guardar no formato html</source>
            <translation>guardar(HTML)|guardar en formato html</translation>
        </message>
        <message>
            <source>guardar(TXT)|guardar no formato txt</source>
            <translation>guardar(TXT)|guardar en formato txt</translation>
        </message>
        <message>
            <source>primeira página|ir para a primeira página</source>
            <translation>primera página|ir a la primera página</translation>
        </message>
        <message>
            <source>página anterior|ir para a página anterior</source>
            <translation>página anterior|ir a la página anterior</translation>
        </message>
        <message>
            <source>página seguinte|ir para a página seguinte</source>
            <translation>página siguiente|ir a la página siguiente</translation>
        </message>
        <message>
            <source>última página|ir para a última página</source>
            <translation>última página|ir a la última página</translation>
        </message>
        <message>
            <source>miniaturas|esconder ou mostrar miniaturas</source>
            <translation>miniaturas|ocultar o mostrar las miniaturas</translation>
        </message>
        <message>
            <source>ir para|procurar outra página</source>
            <translation>ir a|ir a otra página</translation>
        </message>
        <message>
            <source>altura|mostra a página em altura</source>
            <translation>altura|mostrar la página a lo alto</translation>
        </message>
        <message>
            <source>largura|mostra a página à largura</source>
            <translation>anchura|mostrar la página a lo ancho</translation>
        </message>
        <message>
            <source>100%|zoom a 100%</source>
            <translation>100%|zoom al 100%</translation>
        </message>
        <message>
            <source>zoom(-)|diminui o zoom da página</source>
            <translation>zoom(-)|reducir el zoom de la página</translation>
        </message>
        <message>
            <source>zoom(+)|aumenta o zoom da página</source>
            <translation>zoom(+)|aumentar el zoom de la página</translation>
        </message>
        <message>
            <source>sair|fechar esta janela</source>
            <translation>salir|cerrar esta ventana</translation>
        </message>
        <message>
            <source>procurar</source>
            <translation>buscar</translation>
        </message>
        <message>
            <source>Pré-visualizar o relatório</source>
            <translation>Vista previa del informe</translation>
        </message>
        <message>
            <source>Miniaturas</source>
            <translation>Miniaturas</translation>
        </message>
        <message>
            <source>Procurar texto</source>
            <translation>Buscar texto</translation>
        </message>
        <message>
            <source>Digite o texto: </source>
            <translation>Escriba el texto: </translation>
        </message>
    </context>
    <context>
        <name>reports::TfRegistos</name>
        <message>
            <source>Corvanta</source>
            <translation>Corvanta</translation>
        </message>
        <message>
            <source>Movimentos da conta-corrente</source>
            <translation>Movimientos de la cuenta corriente</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Categoría</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Partida</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Depósito</source>
            <translation>Depósito</translation>
        </message>
        <message>
            <source>Levantamento</source>
            <translation>Reintegro</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Página</source>
            <translation>Página</translation>
        </message>
        <message>
            <source>de</source>
            <translation>de</translation>
        </message>
    </context>
    <context>
        <name>reports::TfRelatorios</name>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>No se puede mostrar el informe:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>la 2.ª fecha --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>es anterior a la 1.ª --</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>Esta fecha no es correcta.</translation>
        </message>
        <message>
            <source>Movimentos da conta ordenados por Data</source>
            <translation>Movimientos de la cuenta ordenados por fecha</translation>
        </message>
        <message>
            <source>Movimentos da conta orrdenados por Descrição</source>
            <translation>Movimientos de la cuenta ordenados por descripción</translation>
        </message>
        <message>
            <source>Escolha o relatório por DATA ou por DESCRIÇÃO.</source>
            <translation>Elija el informe por FECHA o por DESCRIPCIÓN.</translation>
        </message>
        <message>
            <source>Seleccione a categoria e a rubrica.</source>
            <translation>Seleccione la categoría y la partida.</translation>
        </message>
        <message>
            <source>Defina se pretende por ordem crescente ou decrescente.</source>
            <translation>Indique si lo quiere en orden ascendente o descendente.</translation>
        </message>
        <message>
            <source>Relatórios entre 2 datas pelo tipo de movimento, por categoria e rubrica, e por ordem ascendente ou descendente.</source>
            <translation>Informes entre 2 fechas por tipo de movimiento, por categoría y partida, y en orden ascendente o descendente.</translation>
        </message>
        <message>
            <source>Datas:</source>
            <translation>Fechas:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Desde la fecha:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Hasta la fecha:</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Imprimir</translation>
        </message>
        <message>
            <source>imprimir entre datas|</source>
            <translation>imprimir entre fechas|</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>relatório por DATA</source>
            <translation>informe por FECHA</translation>
        </message>
        <message>
            <source>relatório por DESCRIÇÃO</source>
            <translation>informe por DESCRIPCIÓN</translation>
        </message>
        <message>
            <source>Categorias:</source>
            <translation>Categorías:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Categoría:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Partida:</translation>
        </message>
        <message>
            <source>Ordem:</source>
            <translation>Orden:</translation>
        </message>
        <message>
            <source>Ascendente</source>
            <translation>Ascendente</translation>
        </message>
        <message>
            <source>Descendente</source>
            <translation>Descendente</translation>
        </message>
        <message>
            <source>Ano anterior</source>
            <translation>Año anterior</translation>
        </message>
        <message>
            <source>Mês anterior</source>
            <translation>Mes anterior</translation>
        </message>
        <message>
            <source>Mês seguinte</source>
            <translation>Mes siguiente</translation>
        </message>
        <message>
            <source>Ano seguinte</source>
            <translation>Año siguiente</translation>
        </message>
    </context>
</TS>
