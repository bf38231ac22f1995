<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt">
    <context>
        <name>reports::TViewRel</name>
        <message>
            <source>Página</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>de</source>
            <translation>di</translation>
        </message>
        <message>
            <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
            <translation>File QuickRep (*.qrp)|*.qrp</translation>
        </message>
        <message>
            <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
            <translation>File Adobe PDF (*.pdf)|*.pdf</translation>
        </message>
        <message>
            <source>Ficheiros Microsoft Excel(*.xlsx)|*.xlsx</source>
            <translation>File Microsoft Excel (*.xlsx)|*.xlsx</translation>
        </message>
        <message>
            <source>Ficheiros HTML(*.html)|*.html</source>
            <translation>File HTML (*.html)|*.html</translation>
        </message>
        <message>
            <source>Ficheiros TXT(*.txt)|*.txt</source>
            <translation>File TXT (*.txt)|*.txt</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Selecção da página: de 1 até</source>
            <translation>Selezione della pagina: da 1 a</translation>
        </message>
        <message>
            <source>Digite o número da página:</source>
            <translation>Digitare il numero della pagina:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Salva con nome</translation>
        </message>
        <message>
            <source>Sem resultados.</source>
            <translation>Nessun risultato.</translation>
        </message>
        <message>
            <source>O ficheiro não existe.</source>
            <translation>Il file non esiste.</translation>
        </message>
        <message>
            <source>Sem título</source>
            <translation>Senza titolo</translation>
        </message>
        <message>
            <source>Não foi possível guardar o ficheiro.</source>
            <translation>Impossibile salvare il file.</translation>
        </message>
        <message>
            <source>Não foi possível abrir o relatório.</source>
            <translation>Impossibile aprire il rapporto.</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>Non è installata alcuna stampante.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o relatório.</source>
            <translation>Impossibile stampare il rapporto.</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>O ficheiro já existe:</source>
            <translation>Il file esiste già:</translation>
        </message>
        <message>
            <source>Quer substituí-lo?</source>
            <translation>Sostituirlo?</translation>
        </message>
        <message>
            <source>A preparar o relatório...</source>
            <translation>Preparazione del rapporto...</translation>
        </message>
        <message>
            <source>A aguardar a última página...</source>
            <translation>In attesa dell'ultima pagina...</translation>
        </message>
        <message>
            <source>imprimir|imprime o relatório</source>
            <translation>stampa|stampa il rapporto</translation>
        </message>
        <message>
            <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
            <translation>apri(QRP)|apre un rapporto in formato quick report (qrp)</translation>
        </message>
        <message>
            <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
            <translation>salva(QRP)|salva in formato quick report (qrp)</translation>
        </message>
        <message>
            <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
            <translation>salva(PDF)|salva in formato acrobat reader (pdf)</translation>
        </message>
        <message>
            <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
            <translation>salva(XLS)|salva in formato Microsoft Excel (xls)</translation>
        </message>
        <message>
            <source>guardar(HTML)|guardar no formato html</source>
            <translation>salva(HTML)|salva in formato html</translation>
        </message>
        <message>
            <source>guardar(TXT)|guardar no formato txt</source>
            <translation>salva(TXT)|salva in formato txt</translation>
        </message>
        <message>
            <source>primeira página|ir para a primeira página</source>
            <translation>prima pagina|vai alla prima pagina</translation>
        </message>
        <message>
            <source>página anterior|ir para a página anterior</source>
            <translation>pagina precedente|vai alla pagina precedente</translation>
        </message>
        <message>
            <source>página seguinte|ir para a página seguinte</source>
            <translation>pagina successiva|vai alla pagina successiva</translation>
        </message>
        <message>
            <source>última página|ir para a última página</source>
            <translation>ultima pagina|vai all'ultima pagina</translation>
        </message>
        <message>
            <source>miniaturas|esconder ou mostrar miniaturas</source>
            <translation>miniature|nascondi o mostra le miniature</translation>
        </message>
        <message>
            <source>ir para|procurar outra página</source>
            <translation>vai a|vai a un'altra pagina</translation>
        </message>
        <message>
            <source>altura|mostra a página em altura</source>
            <translation>altezza|mostra la pagina in altezza</translation>
        </message>
        <message>
            <source>largura|mostra a página à largura</source>
            <translation>larghezza|mostra la pagina in larghezza</translation>
        </message>
        <message>
            <source>100%|zoom a 100%</source>
            <translation>100%|zoom al 100%</translation>
        </message>
        <message>
            <source>zoom(-)|diminui o zoom da página</source>
            <translation>zoom(-)|riduci lo zoom della pagina</translation>
        </message>
        <message>
            <source>zoom(+)|aumenta o zoom da página</source>
            <translation>zoom(+)|aumenta lo zoom della pagina</translation>
        </message>
        <message>
            <source>sair|fechar esta janela</source>
            <translation>esci|chiudi questa finestra</translation>
        </message>
        <message>
            <source>procurar</source>
            <translation>cerca</translation>
        </message>
        <message>
            <source>Pré-visualizar o relatório</source>
            <translation>Anteprima del rapporto</translation>
        </message>
        <message>
            <source>Miniaturas</source>
            <translation>Miniature</translation>
        </message>
        <message>
            <source>Procurar texto</source>
            <translation>Cerca testo</translation>
        </message>
        <message>
            <source>Digite o texto: </source>
            <translation>Digitare il testo: </translation>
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
            <translation>Movimenti del conto corrente</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Categoria</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Voce</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Depósito</source>
            <translation>Deposito</translation>
        </message>
        <message>
            <source>Levantamento</source>
            <translation>Prelievo</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Página</source>
            <translation>Pagina</translation>
        </message>
        <message>
            <source>de</source>
            <translation>di</translation>
        </message>
    </context>
    <context>
        <name>reports::TfRelatorios</name>
        <message>
            <source>Atenção</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Informazione</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Impossibile mostrare il rapporto:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>la 2ª data --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>è anteriore alla 1ª --</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>Questa data non è corretta.</translation>
        </message>
        <message>
            <source>Movimentos da conta ordenados por Data</source>
            <translation>Movimenti del conto ordinati per data</translation>
        </message>
        <message>
            <source>Movimentos da conta orrdenados por Descrição</source>
            <translation>Movimenti del conto ordinati per descrizione</translation>
        </message>
        <message>
            <source>Escolha o relatório por DATA ou por DESCRIÇÃO.</source>
            <translation>Scegliere il rapporto per DATA o per DESCRIZIONE.</translation>
        </message>
        <message>
            <source>Seleccione a categoria e a rubrica.</source>
            <translation>Selezionare la categoria e la voce.</translation>
        </message>
        <message>
            <source>Defina se pretende por ordem crescente ou decrescente.</source>
            <translation>Indicare se si desidera l'ordine crescente o decrescente.</translation>
        </message>
        <message>
            <source>Relatórios entre 2 datas pelo tipo de movimento, por categoria e rubrica, e por ordem ascendente ou descendente.</source>
            <translation>Rapporti tra 2 date per tipo di movimento, per categoria e voce, in ordine crescente o decrescente.</translation>
        </message>
        <message>
            <source>Datas:</source>
            <translation>Date:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Dalla data:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Alla data:</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Stampa</translation>
        </message>
        <message>
            <source>imprimir entre datas|</source>
            <translation>stampa tra due date|</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Tipo:</translation>
        </message>
        <message>
            <source>relatório por DATA</source>
            <translation>rapporto per DATA</translation>
        </message>
        <message>
            <source>relatório por DESCRIÇÃO</source>
            <translation>rapporto per DESCRIZIONE</translation>
        </message>
        <message>
            <source>Categorias:</source>
            <translation>Categorie:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Categoria:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Voce:</translation>
        </message>
        <message>
            <source>Ordem:</source>
            <translation>Ordine:</translation>
        </message>
        <message>
            <source>Ascendente</source>
            <translation>Crescente</translation>
        </message>
        <message>
            <source>Descendente</source>
            <translation>Decrescente</translation>
        </message>
        <message>
            <source>Ano anterior</source>
            <translation>Anno precedente</translation>
        </message>
        <message>
            <source>Mês anterior</source>
            <translation>Mese precedente</translation>
        </message>
        <message>
            <source>Mês seguinte</source>
            <translation>Mese successivo</translation>
        </message>
        <message>
            <source>Ano seguinte</source>
            <translation>Anno successivo</translation>
        </message>
    </context>
</TS>
