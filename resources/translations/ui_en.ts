<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt">
    <context>
        <name>ui::TfMSN</name>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>A visualização pode ser demorada.</source>
            <translation>Viewing can be time consuming.</translation>
        </message>
        <message>
            <source>Por favor, aguarde ...</source>
            <translation>Please wait ...</translation>
        </message>
        <message>
            <source>Se necessário, clique no botão "Ver todos"</source>
            <translation>If necessary, click the "See all" button</translation>
        </message>
        <message>
            <source>para ver todos os movimentos registados. </source>
            <translation>to see all recorded movements.</translation>
        </message>
    </context>
    <context>
        <name>ui::TfMainMenu</name>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Está disponível uma nova versão.</source>
            <translation>A new version is available.</translation>
        </message>
        <message>
            <source>Actualizar agora?</source>
            <translation>Update now?</translation>
        </message>
        <message>
            <source>Actualização do programa</source>
            <translation>Program Update</translation>
        </message>
        <message>
            <source>Não existe nova versão.</source>
            <translation>There is no new version.</translation>
        </message>
        <message>
            <source>O programa está actualizado.</source>
            <translation>The program is up to date.</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>There are changes that have not been saved.</translation>
        </message>
        <message>
            <source>Quer mesmo fechar o programa?</source>
            <translation>Do you really want to close the program?</translation>
        </message>
        <message>
            <source>Alteração de idioma</source>
            <translation>Language change</translation>
        </message>
        <message>
            <source>Este processo é demorado, por favor aguarde...</source>
            <translation>This process is time consuming, please wait ...</translation>
        </message>
        <message>
            <source>Categorias</source>
            <translation>Categories</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>Alimentação </source>
            <translation>Food</translation>
        </message>
        <message>
            <source>Automóvel</source>
            <translation>Car</translation>
        </message>
        <message>
            <source>Cuidados pessoais</source>
            <translation>Personal cares</translation>
        </message>
        <message>
            <source>Despesas bancárias</source>
            <translation>Bank expenses</translation>
        </message>
        <message>
            <source>Educação</source>
            <translation>Education</translation>
        </message>
        <message>
            <source>Habitação</source>
            <translation>Housing</translation>
        </message>
        <message>
            <source>Impostos</source>
            <translation>Taxes</translation>
        </message>
        <message>
            <source>Juros</source>
            <translation>Interest</translation>
        </message>
        <message>
            <source>Lazer</source>
            <translation>Leisure</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <translation>Income</translation>
        </message>
        <message>
            <source>Saúde</source>
            <translation>Health</translation>
        </message>
        <message>
            <source>Telemóvel</source>
            <translation>Mobile phone</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Transports</translation>
        </message>
        <message>
            <source>Cafetaria</source>
            <translation>Cafeteria</translation>
        </message>
        <message>
            <source>Mantimentos</source>
            <translation>Groceries</translation>
        </message>
        <message>
            <source>Restauração</source>
            <translation>Catering</translation>
        </message>
        <message>
            <source>Takeaway</source>
            <translation>Takeaway</translation>
        </message>
        <message>
            <source>Talho</source>
            <translation>Butcher</translation>
        </message>
        <message>
            <source>Peixaria</source>
            <translation>Fishmonger</translation>
        </message>
        <message>
            <source>Combustível</source>
            <translation>Fuel</translation>
        </message>
        <message>
            <source>Estacionamento</source>
            <translation>Parking</translation>
        </message>
        <message>
            <source>Inspecção</source>
            <translation>Inspection</translation>
        </message>
        <message>
            <source>Oficina</source>
            <translation>Auto repair</translation>
        </message>
        <message>
            <source>Portagens</source>
            <translation>Freeway tolls</translation>
        </message>
        <message>
            <source>Seguro automóvel</source>
            <translation>Auto insurance</translation>
        </message>
        <message>
            <source>Calçado</source>
            <translation>Shoe</translation>
        </message>
        <message>
            <source>Roupa</source>
            <translation>Clothing</translation>
        </message>
        <message>
            <source>Outros cuidados</source>
            <translation>Other care</translation>
        </message>
        <message>
            <source>Cheques</source>
            <translation>Bank checks</translation>
        </message>
        <message>
            <source>Comissão de crédito</source>
            <translation>Credit commission</translation>
        </message>
        <message>
            <source>Manutenção da conta</source>
            <translation>Account Maintenance</translation>
        </message>
        <message>
            <source>Escola</source>
            <translation>School</translation>
        </message>
        <message>
            <source>Infantário</source>
            <translation>Nursery school</translation>
        </message>
        <message>
            <source>Universidade</source>
            <translation>University</translation>
        </message>
        <message>
            <source>Água</source>
            <translation>Water</translation>
        </message>
        <message>
            <source>Condomínio</source>
            <translation>Condominium</translation>
        </message>
        <message>
            <source>Decoração</source>
            <translation>Decoration</translation>
        </message>
        <message>
            <source>Electricidade</source>
            <translation>Electricity</translation>
        </message>
        <message>
            <source>Electrodomésticos</source>
            <translation>Household appliances</translation>
        </message>
        <message>
            <source>Gás</source>
            <translation>Gas</translation>
        </message>
        <message>
            <source>Mobília</source>
            <translation>Furniture</translation>
        </message>
        <message>
            <source>Reparações</source>
            <translation>Repairs</translation>
        </message>
        <message>
            <source>Seguro da habitação</source>
            <translation>Housing insurance</translation>
        </message>
        <message>
            <source>TV &amp; Internet</source>
            <translation>TV &amp; Internet</translation>
        </message>
        <message>
            <source>Imposto de selo</source>
            <translation>Stamp tax</translation>
        </message>
        <message>
            <source>IRS</source>
            <translation>IRS</translation>
        </message>
        <message>
            <source>IUC</source>
            <translation>IUC</translation>
        </message>
        <message>
            <source>Crédito Automóvel</source>
            <translation>Auto Credit</translation>
        </message>
        <message>
            <source>Crédito Habitação</source>
            <translation>Mortgage Loan</translation>
        </message>
        <message>
            <source>Cinema</source>
            <translation>Cinema</translation>
        </message>
        <message>
            <source>Desporto</source>
            <translation>Sport</translation>
        </message>
        <message>
            <source>Discoteca</source>
            <translation>Discotheque</translation>
        </message>
        <message>
            <source>Museus</source>
            <translation>Museums</translation>
        </message>
        <message>
            <source>Aposentação</source>
            <translation>Retirement</translation>
        </message>
        <message>
            <source>Juros de aplicações</source>
            <translation>Application Interest</translation>
        </message>
        <message>
            <source>Pensão de alimentos</source>
            <translation>Alimony</translation>
        </message>
        <message>
            <source>Pensão de viuvez</source>
            <translation>Widow's Pension</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Salaries</translation>
        </message>
        <message>
            <source>Outros rendimentos</source>
            <translation>Other income</translation>
        </message>
        <message>
            <source>Consultas</source>
            <translation>Doctor's appointments</translation>
        </message>
        <message>
            <source>Fisioterapia</source>
            <translation>Physiotherapy</translation>
        </message>
        <message>
            <source>Medicamentos</source>
            <translation>Medicines</translation>
        </message>
        <message>
            <source>Seguro de saúde</source>
            <translation>Health insurance</translation>
        </message>
        <message>
            <source>Urgências</source>
            <translation>Hospital emergencies</translation>
        </message>
        <message>
            <source>Carregamento</source>
            <translation>Loading</translation>
        </message>
        <message>
            <source>Prestação</source>
            <translation>Service provision</translation>
        </message>
        <message>
            <source>Seguro do telemóvel</source>
            <translation>Cellphone insurance</translation>
        </message>
        <message>
            <source>Avião</source>
            <translation>Airplane</translation>
        </message>
        <message>
            <source>Comboio</source>
            <translation>Train</translation>
        </message>
        <message>
            <source>Metro</source>
            <translation>Metro</translation>
        </message>
        <message>
            <source>O programa</source>
            <translation>The program</translation>
        </message>
        <message>
            <source>Movimentos da conta</source>
            <translation>Account movements</translation>
        </message>
        <message>
            <source>Estatística Geral</source>
            <translation>General Statistics</translation>
        </message>
        <message>
            <source>Estatística Detalhada</source>
            <translation>Detailed Statistics</translation>
        </message>
        <message>
            <source>Gráficos</source>
            <translation>Graphics</translation>
        </message>
        <message>
            <source>Relatórios</source>
            <translation>Reports</translation>
        </message>
        <message>
            <source>Acerca</source>
            <translation>About</translation>
        </message>
        <message>
            <source>Actualizações</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Bem vindo</source>
            <translation>Welcome</translation>
        </message>
        <message>
            <source>Conta doméstica</source>
            <translation>Home Account</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Language</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <translation>Help</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation group</comment>
            <translation>Close</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation item</comment>
            <translation>Exit</translation>
        </message>
    </context>
</TS>
