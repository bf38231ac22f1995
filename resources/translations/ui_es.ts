<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt">
    <context>
        <name>ui::TfMSN</name>
        <message>
            <source>Informação</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>A visualização pode ser demorada.</source>
            <translation>La visualización puede tardar.</translation>
        </message>
        <message>
            <source>Por favor, aguarde ...</source>
            <translation>Por favor, espere…</translation>
        </message>
        <message>
            <source>Se necessário, clique no botão "Ver todos"</source>
            <translation>Si es necesario, haga clic en el botón «Ver todos»</translation>
        </message>
        <message>
            <source>para ver todos os movimentos registados. </source>
            <translation>para ver todos los movimientos registrados.</translation>
        </message>
    </context>
    <context>
        <name>ui::TfMainMenu</name>
        <message>
            <source>Informação</source>
            <translation>Información</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmación</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Está disponível uma nova versão.</source>
            <translation>Hay una nueva versión disponible.</translation>
        </message>
        <message>
            <source>Actualizar agora?</source>
            <translation>¿Actualizar ahora?</translation>
        </message>
        <message>
            <source>Actualização do programa</source>
            <translation>Actualización del programa</translation>
        </message>
        <message>
            <source>Não existe nova versão.</source>
            <translation>No hay ninguna versión nueva.</translation>
        </message>
        <message>
            <source>O programa está actualizado.</source>
            <translation>El programa está actualizado.</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Hay cambios que no se han guardado.</translation>
        </message>
        <message>
            <source>Quer mesmo fechar o programa?</source>
            <translation>¿Realmente quiere cerrar el programa?</translation>
        </message>
        <message>
            <source>Alteração de idioma</source>
            <translation>Cambio de idioma</translation>
        </message>
        <message>
            <source>Este processo é demorado, por favor aguarde...</source>
            <translation>Este proceso es lento, por favor, espere…</translation>
        </message>
        <message>
            <source>Categorias</source>
            <translation>Categorías</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Partida</translation>
        </message>
        <message>
            <source>Alimentação </source>
            <translation>Alimentación</translation>
        </message>
        <message>
            <source>Automóvel</source>
            <translation>Automóvil</translation>
        </message>
        <message>
            <source>Cuidados pessoais</source>
            <translation>Cuidado personal</translation>
        </message>
        <message>
            <source>Despesas bancárias</source>
            <translation>Gastos bancarios</translation>
        </message>
        <message>
            <source>Educação</source>
            <translation>Educación</translation>
        </message>
        <message>
            <source>Habitação</source>
            <translation>Vivienda</translation>
        </message>
        <message>
            <source>Impostos</source>
            <translation>Impuestos</translation>
        </message>
        <message>
            <source>Juros</source>
            <translation>Intereses</translation>
        </message>
        <message>
            <source>Lazer</source>
            <translation>Ocio</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <translation>Ingresos</translation>
        </message>
        <message>
            <source>Saúde</source>
            <translation>Salud</translation>
        </message>
        <message>
            <source>Telemóvel</source>
            <translation>Teléfono móvil</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Transporte</translation>
        </message>
        <message>
            <source>Cafetaria</source>
            <translation>Cafetería</translation>
        </message>
        <message>
            <source>Mantimentos</source>
            <translation>Comestibles</translation>
        </message>
        <message>
            <source>Restauração</source>
            <translation>Restauración</translation>
        </message>
        <message>
            <source>Takeaway</source>
            <translation>Comida para llevar</translation>
        </message>
        <message>
            <source>Talho</source>
            <translation>Carnicería</translation>
        </message>
        <message>
            <source>Peixaria</source>
            <translation>Pescadería</translation>
        </message>
        <message>
            <source>Combustível</source>
            <translation>Combustible</translation>
        </message>
        <message>
            <source>Estacionamento</source>
            <translation>Aparcamiento</translation>
        </message>
        <message>
            <source>Inspecção</source>
            <translation>Inspección técnica</translation>
        </message>
        <message>
            <source>Oficina</source>
            <translation>Taller</translation>
        </message>
        <message>
            <source>Portagens</source>
            <translation>Peajes</translation>
        </message>
        <message>
            <source>Seguro automóvel</source>
            <translation>Seguro del coche</translation>
        </message>
        <message>
            <source>Calçado</source>
            <translation>Calzado</translation>
        </message>
        <message>
            <source>Roupa</source>
            <translation>Ropa</translation>
        </message>
        <message>
            <source>Outros cuidados</source>
            <translation>Otros cuidados</translation>
        </message>
        <message>
            <source>Cheques</source>
            <translation>Cheques</translation>
        </message>
        <message>
            <source>Comissão de crédito</source>
            <translation>Comisión de crédito</translation>
        </message>
        <message>
            <source>Manutenção da conta</source>
            <translation>Mantenimiento</translation>
        </message>
        <message>
            <source>Escola</source>
            <translation>Escuela</translation>
        </message>
        <message>
            <source>Infantário</source>
            <translation>Escuela infantil</translation>
        </message>
        <message>
            <source>Universidade</source>
            <translation>Universidad</translation>
        </message>
        <message>
            <source>Água</source>
            <translation>Agua</translation>
        </message>
        <message>
            <source>Condomínio</source>
            <translation>Comunidad de vecinos</translation>
        </message>
        <message>
            <source>Decoração</source>
            <translation>Decoración</translation>
        </message>
        <message>
            <source>Electricidade</source>
            <translation>Electricidad</translation>
        </message>
        <message>
            <source>Electrodomésticos</source>
            <translation>Electrodomésticos</translation>
        </message>
        <message>
            <source>Gás</source>
            <translation>Gas</translation>
        </message>
        <message>
            <source>Mobília</source>
            <translation>Muebles</translation>
        </message>
        <message>
            <source>Reparações</source>
            <translation>Reparaciones</translation>
        </message>
        <message>
            <source>Seguro da habitação</source>
            <translation>Seguro del hogar</translation>
        </message>
        <message>
            <source>TV &amp; Internet</source>
            <translation>TV e Internet</translation>
        </message>
        <message>
            <source>Imposto de selo</source>
            <translation>Impuesto de timbre</translation>
        </message>
        <message>
            <source>IRS</source>
            <translation>IRPF</translation>
        </message>
        <message>
            <source>IUC</source>
            <translation>Imp. de circulación</translation>
        </message>
        <message>
            <source>Crédito Automóvel</source>
            <translation>Préstamo de coche</translation>
        </message>
        <message>
            <source>Crédito Habitação</source>
            <translation>Hipoteca</translation>
        </message>
        <message>
            <source>Cinema</source>
            <translation>Cine</translation>
        </message>
        <message>
            <source>Desporto</source>
            <translation>Deporte</translation>
        </message>
        <message>
            <source>Discoteca</source>
            <translation>Discoteca</translation>
        </message>
        <message>
            <source>Museus</source>
            <translation>Museos</translation>
        </message>
        <message>
            <source>Aposentação</source>
            <translation>Jubilación</translation>
        </message>
        <message>
            <source>Juros de aplicações</source>
            <translation>Intereses de ahorro</translation>
        </message>
        <message>
            <source>Pensão de alimentos</source>
            <translation>Pensión alimenticia</translation>
        </message>
        <message>
            <source>Pensão de viuvez</source>
            <translation>Pensión de viudedad</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Salario</translation>
        </message>
        <message>
            <source>Outros rendimentos</source>
            <translation>Otros ingresos</translation>
        </message>
        <message>
            <source>Consultas</source>
            <translation>Consultas médicas</translation>
        </message>
        <message>
            <source>Fisioterapia</source>
            <translation>Fisioterapia</translation>
        </message>
        <message>
            <source>Medicamentos</source>
            <translation>Medicamentos</translation>
        </message>
        <message>
            <source>Seguro de saúde</source>
            <translation>Seguro médico</translation>
        </message>
        <message>
            <source>Urgências</source>
            <translation>Urgencias</translation>
        </message>
        <message>
            <source>Carregamento</source>
            <translation>Recarga</translation>
        </message>
        <message>
            <source>Prestação</source>
            <translation>Cuota</translation>
        </message>
        <message>
            <source>Seguro do telemóvel</source>
            <translation>Seguro del móvil</translation>
        </message>
        <message>
            <source>Avião</source>
            <translation>Avión</translation>
        </message>
        <message>
            <source>Comboio</source>
            <translation>Tren</translation>
        </message>
        <message>
            <source>Metro</source>
            <translation>Metro</translation>
        </message>
        <message>
            <source>O programa</source>
            <translation>El programa</translation>
        </message>
        <message>
            <source>Movimentos da conta</source>
            <translation>Movimientos</translation>
        </message>
        <message>
            <source>Estatística Geral</source>
            <translation>Estadística general</translation>
        </message>
        <message>
            <source>Estatística Detalhada</source>
            <translation>Estadística detallada</translation>
        </message>
        <message>
            <source>Gráficos</source>
            <translation>Gráficos</translation>
        </message>
        <message>
            <source>Relatórios</source>
            <translation>Informes</translation>
        </message>
        <message>
            <source>Acerca</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Actualizações</source>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Bem vindo</source>
            <translation>Bienvenido</translation>
        </message>
        <message>
            <source>Conta doméstica</source>
            <translation>Cuenta doméstica</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation group</comment>
            <translation>Cerrar</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation item</comment>
            <translation>Salir</translation>
        </message>
    </context>
</TS>
