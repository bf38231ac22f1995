<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt">
    <context>
        <name>reports::TViewRel</name>
        <message>
            <source>Página</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>de</source>
            <translation>of</translation>
        </message>
        <message>
            <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
            <translation>QuickRep Files (*.qrp)|*.qrp</translation>
        </message>
        <message>
            <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
            <translation>Adobe PDF Files (*.pdf)|*.pdf</translation>
        </message>
        <message>
            <source>Ficheiros Microsoft Excel(*.xlsx)|*.xlsx</source>
            <translation>Microsoft Excel Files (*.xlsx)|*.xlsx</translation>
        </message>
        <message>
            <source>Ficheiros HTML(*.html)|*.html</source>
            <translation>HTML Files (*.html)|*.html</translation>
        </message>
        <message>
            <source>Ficheiros TXT(*.txt)|*.txt</source>
            <translation>TXT Files (*.txt)|*.txt</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Selecção da página: de 1 até</source>
            <translation>Page Selection: 1 to</translation>
        </message>
        <message>
            <source>Digite o número da página:</source>
            <translation>Enter the page number:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Cancel</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Save as</translation>
        </message>
        <message>
            <source>Sem resultados.</source>
            <translation>No results</translation>
        </message>
        <message>
            <source>O ficheiro não existe.</source>
            <translation>The file does not exist.</translation>
        </message>
        <message>
            <source>Sem título</source>
            <translation>No title</translation>
        </message>
        <message>
            <source>Não foi possível guardar o ficheiro.</source>
            <translation>The file could not be saved.</translation>
        </message>
        <message>
            <source>Não foi possível abrir o relatório.</source>
            <translation>The report could not be opened.</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>There is no printer installed.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o relatório.</source>
            <translation>The report could not be printed.</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Confirmation</translation>
        </message>
        <message>
            <source>O ficheiro já existe:</source>
            <translation>The file already exists:</translation>
        </message>
        <message>
            <source>Quer substituí-lo?</source>
            <translation>Do you want to replace it?</translation>
        </message>
        <message>
            <source>A preparar o relatório...</source>
            <translation>Preparing the report...</translation>
        </message>
        <message>
            <source>A aguardar a última página...</source>
            <translation>Waiting for the last page...</translation>
        </message>
        <message>
            <source>imprimir|imprime o relatório</source>
            <translation>print|prints the report</translation>
        </message>
        <message>
            <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
            <translation>open(QRP)|opens a quick report file</translation>
        </message>
        <message>
            <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
            <translation>save(QRP)|save in quick report format (qrp)</translation>
        </message>
        <message>
            <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
            <translation>save(PDF)|save in acrobat reader format (pdf)</translation>
        </message>
        <message>
            <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
            <translation>save(XLS)|save in Microsoft Excel format (xls)</translation>
        </message>
        <message>
            <source>guardar(HTML)|guardar no formato html</source>
            <translation>save(HTLM)|save in html format</translation>
        </message>
        <message>
            <source>guardar(TXT)|guardar no formato txt</source>
            <translation>save(TXT)|save in txt format</translation>
        </message>
        <message>
            <source>primeira página|ir para a primeira página</source>
            <translation>first page|go to the first page</translation>
        </message>
        <message>
            <source>página anterior|ir para a página anterior</source>
            <translation>prior page|go to the prior page</translation>
        </message>
        <message>
            <source>página seguinte|ir para a página seguinte</source>
            <translation>next page|go to the next page</translation>
        </message>
        <message>
            <source>última página|ir para a última página</source>
            <translation>last page|go to the last page</translation>
        </message>
        <message>
            <source>miniaturas|esconder ou mostrar miniaturas</source>
            <translation>thumbnails|hide or show thumbnails</translation>
        </message>
        <message>
            <source>ir para|procurar outra página</source>
            <translation>go to|goto another page</translation>
        </message>
        <message>
            <source>altura|mostra a página em altura</source>
            <translation>height|zoom to height</translation>
        </message>
        <message>
            <source>largura|mostra a página à largura</source>
            <translation>width|zoom to width</translation>
        </message>
        <message>
            <source>100%|zoom a 100%</source>
            <translation>100%|zoom to 100%</translation>
        </message>
        <message>
            <source>zoom(-)|diminui o zoom da página</source>
            <translation>zoom(-)|less zoom page</translation>
        </message>
        <message>
            <source>zoom(+)|aumenta o zoom da página</source>
            <translation>zoom(+)|more zoom page</translation>
        </message>
        <message>
            <source>sair|fechar esta janela</source>
            <translation>exit|close this window</translation>
        </message>
        <message>
            <source>procurar</source>
            <translation>search</translation>
        </message>
        <message>
            <source>Pré-visualizar o relatório</source>
            <translation>Preview the report</translation>
        </message>
        <message>
            <source>Miniaturas</source>
            <translation>Thumbnails</translation>
        </message>
        <message>
            <source>Procurar texto</source>
            <translation>Search text</translation>
        </message>
        <message>
            <source>Digite o texto: </source>
            <translation>Enter the text:</translation>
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
            <translation>Current Account Movements</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Category</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Item</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Depósito</source>
            <translation>Deposit</translation>
        </message>
        <message>
            <source>Levantamento</source>
            <translation>Lifting</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Balance</translation>
        </message>
        <message>
            <source>Página</source>
            <translation>Page</translation>
        </message>
        <message>
            <source>de</source>
            <translation>of</translation>
        </message>
    </context>
    <context>
        <name>reports::TfRelatorios</name>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Unable to show report:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>the 2nd date  --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>is before 1st  --</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>This date is not correct.</translation>
        </message>
        <message>
            <source>Movimentos da conta ordenados por Data</source>
            <translation>Account Movements Sorted by Date</translation>
        </message>
        <message>
            <source>Movimentos da conta orrdenados por Descrição</source>
            <translation>Account movements sorted by Description</translation>
        </message>
        <message>
            <source>Escolha o relatório por DATA ou por DESCRIÇÃO.</source>
            <translation>Choose the report by DATE or by DESCRIPTION.</translation>
        </message>
        <message>
            <source>Seleccione a categoria e a rubrica.</source>
            <translation>Select the category and item.</translation>
        </message>
        <message>
            <source>Defina se pretende por ordem crescente ou decrescente.</source>
            <translation>Set whether you want it in ascending or descending order.</translation>
        </message>
        <message>
            <source>Relatórios entre 2 datas pelo tipo de movimento, por categoria e rubrica, e por ordem ascendente ou descendente.</source>
            <translation>Reports between 2 dates by movement type, category and item, and in ascending or descending order.</translation>
        </message>
        <message>
            <source>Datas:</source>
            <translation>Dates:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>From date:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Until the date:</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Print</translation>
        </message>
        <message>
            <source>imprimir entre datas|</source>
            <translation>print between dates|</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Type:</translation>
        </message>
        <message>
            <source>relatório por DATA</source>
            <translation>report by DATE</translation>
        </message>
        <message>
            <source>relatório por DESCRIÇÃO</source>
            <translation>report by DESCRIPTION</translation>
        </message>
        <message>
            <source>Categorias:</source>
            <translation>Categories:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Category:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Item:</translation>
        </message>
        <message>
            <source>Ordem:</source>
            <translation>Order:</translation>
        </message>
        <message>
            <source>Ascendente</source>
            <translation>Ascending</translation>
        </message>
        <message>
            <source>Descendente</source>
            <translation>Descending</translation>
        </message>
        <message>
            <source>Ano anterior</source>
            <translation>previous year</translation>
        </message>
        <message>
            <source>Mês anterior</source>
            <translation>previous month</translation>
        </message>
        <message>
            <source>Mês seguinte</source>
            <translation>next month</translation>
        </message>
        <message>
            <source>Ano seguinte</source>
            <translation>next year</translation>
        </message>
    </context>
</TS>
