<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt">
    <context>
        <name>reports::TViewRel</name>
        <message>
            <source>Página</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>de</source>
            <translation>von</translation>
        </message>
        <message>
            <source>Ficheiros QuickRep (*.qrp)|*.qrp</source>
            <translation>QuickRep-Dateien (*.qrp)|*.qrp</translation>
        </message>
        <message>
            <source>Ficheiros Adobe PDF(*.pdf)|*.pdf</source>
            <translation>Adobe-PDF-Dateien (*.pdf)|*.pdf</translation>
        </message>
        <message>
            <source>Ficheiros Microsoft Excel(*.xlsx)|*.xlsx</source>
            <translation>Microsoft-Excel-Dateien (*.xlsx)|*.xlsx</translation>
        </message>
        <message>
            <source>Ficheiros HTML(*.html)|*.html</source>
            <translation>HTML-Dateien (*.html)|*.html</translation>
        </message>
        <message>
            <source>Ficheiros TXT(*.txt)|*.txt</source>
            <translation>TXT-Dateien (*.txt)|*.txt</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Selecção da página: de 1 até</source>
            <translation>Seitenauswahl: von 1 bis</translation>
        </message>
        <message>
            <source>Digite o número da página:</source>
            <translation>Geben Sie die Seitennummer ein:</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Guardar como</source>
            <translation>Speichern unter</translation>
        </message>
        <message>
            <source>Sem resultados.</source>
            <translation>Keine Ergebnisse.</translation>
        </message>
        <message>
            <source>O ficheiro não existe.</source>
            <translation>Die Datei existiert nicht.</translation>
        </message>
        <message>
            <source>Sem título</source>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>Não foi possível guardar o ficheiro.</source>
            <translation>Die Datei konnte nicht gespeichert werden.</translation>
        </message>
        <message>
            <source>Não foi possível abrir o relatório.</source>
            <translation>Der Bericht konnte nicht geöffnet werden.</translation>
        </message>
        <message>
            <source>Não há nenhuma impressora instalada.</source>
            <translation>Es ist kein Drucker installiert.</translation>
        </message>
        <message>
            <source>Não foi possível imprimir o relatório.</source>
            <translation>Der Bericht konnte nicht gedruckt werden.</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Bestätigung</translation>
        </message>
        <message>
            <source>O ficheiro já existe:</source>
            <translation>Die Datei existiert bereits:</translation>
        </message>
        <message>
            <source>Quer substituí-lo?</source>
            <translation>Möchten Sie sie ersetzen?</translation>
        </message>
        <message>
            <source>A preparar o relatório...</source>
            <translation>Der Bericht wird vorbereitet...</translation>
        </message>
        <message>
            <source>A aguardar a última página...</source>
            <translation>Warten auf die letzte Seite...</translation>
        </message>
        <message>
            <source>imprimir|imprime o relatório</source>
            <translation>drucken|druckt den Bericht</translation>
        </message>
        <message>
            <source>abrir(QRP)|abre um relatório no formato quick report (qrp)</source>
            <translation>öffnen(QRP)|öffnet einen Bericht im Format quick report (qrp)</translation>
        </message>
        <message>
            <source>guardar(QRP)|guardar no formato quick report (qrp)</source>
            <translation>speichern(QRP)|im Format quick report (qrp) speichern</translation>
        </message>
        <message>
            <source>guardar(PDF)|guardar no formato acrobat reader (pdf)</source>
            <translation>speichern(PDF)|im Format Acrobat Reader (pdf) speichern</translation>
        </message>
        <message>
            <source>guardar(XLS)|guardar no formato Microsoft Excel (xls)</source>
            <translation>speichern(XLS)|im Format Microsoft Excel (xls) speichern</translation>
        </message>
        <message>
            <source>guardar(HTML)|guardar no formato html</source>
            <translation>speichern(HTML)|im Format html speichern</translation>
        </message>
        <message>
            <source>guardar(TXT)|guardar no formato txt</source>
            <translation>speichern(TXT)|im Format txt speichern</translation>
        </message>
        <message>
            <source>primeira página|ir para a primeira página</source>
            <translation>erste Seite|zur ersten Seite gehen</translation>
        </message>
        <message>
            <source>página anterior|ir para a página anterior</source>
            <translation>vorherige Seite|zur vorherigen Seite gehen</translation>
        </message>
        <message>
            <source>página seguinte|ir para a página seguinte</source>
            <translation>nächste Seite|zur nächsten Seite gehen</translation>
        </message>
        <message>
            <source>última página|ir para a última página</source>
            <translation>letzte Seite|zur letzten Seite gehen</translation>
        </message>
        <message>
            <source>miniaturas|esconder ou mostrar miniaturas</source>
            <translation>Miniaturansichten|Miniaturansichten aus- oder einblenden</translation>
        </message>
        <message>
            <source>ir para|procurar outra página</source>
            <translation>gehe zu|zu einer anderen Seite gehen</translation>
        </message>
        <message>
            <source>altura|mostra a página em altura</source>
            <translation>Höhe|Seite in voller Höhe anzeigen</translation>
        </message>
        <message>
            <source>largura|mostra a página à largura</source>
            <translation>Breite|Seite in voller Breite anzeigen</translation>
        </message>
        <message>
            <source>100%|zoom a 100%</source>
            <translation>100%|Zoom auf 100%</translation>
        </message>
        <message>
            <source>zoom(-)|diminui o zoom da página</source>
            <translation>Zoom(-)|Seite verkleinern</translation>
        </message>
        <message>
            <source>zoom(+)|aumenta o zoom da página</source>
            <translation>Zoom(+)|Seite vergrößern</translation>
        </message>
        <message>
            <source>sair|fechar esta janela</source>
            <translation>schließen|dieses Fenster schließen</translation>
        </message>
        <message>
            <source>procurar</source>
            <translation>suchen</translation>
        </message>
        <message>
            <source>Pré-visualizar o relatório</source>
            <translation>Berichtsvorschau</translation>
        </message>
        <message>
            <source>Miniaturas</source>
            <translation>Miniaturansichten</translation>
        </message>
        <message>
            <source>Procurar texto</source>
            <translation>Text suchen</translation>
        </message>
        <message>
            <source>Digite o texto: </source>
            <translation>Geben Sie den Text ein: </translation>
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
            <translation>Buchungen des Girokontos</translation>
        </message>
        <message>
            <source>Data</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Categoria</source>
            <translation>Kategorie</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Posten</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Depósito</source>
            <translation>Einzahlung</translation>
        </message>
        <message>
            <source>Levantamento</source>
            <translation>Abhebung</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
        <message>
            <source>Página</source>
            <translation>Seite</translation>
        </message>
        <message>
            <source>de</source>
            <translation>von</translation>
        </message>
    </context>
    <context>
        <name>reports::TfRelatorios</name>
        <message>
            <source>Atenção</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Não é possível mostrar o relatório:</source>
            <translation>Der Bericht kann nicht angezeigt werden:</translation>
        </message>
        <message>
            <source>a 2ª data --</source>
            <translation>das 2. Datum --</translation>
        </message>
        <message>
            <source>é anterior à 1ª --</source>
            <translation>liegt vor dem 1. --</translation>
        </message>
        <message>
            <source>Esta data não está correcta.</source>
            <translation>Dieses Datum ist nicht korrekt.</translation>
        </message>
        <message>
            <source>Movimentos da conta ordenados por Data</source>
            <translation>Kontobuchungen nach Datum sortiert</translation>
        </message>
        <message>
            <source>Movimentos da conta orrdenados por Descrição</source>
            <translation>Kontobuchungen nach Beschreibung sortiert</translation>
        </message>
        <message>
            <source>Escolha o relatório por DATA ou por DESCRIÇÃO.</source>
            <translation>Wählen Sie den Bericht nach DATUM oder nach BESCHREIBUNG.</translation>
        </message>
        <message>
            <source>Seleccione a categoria e a rubrica.</source>
            <translation>Wählen Sie die Kategorie und den Posten.</translation>
        </message>
        <message>
            <source>Defina se pretende por ordem crescente ou decrescente.</source>
            <translation>Legen Sie fest, ob Sie eine auf- oder absteigende Reihenfolge wünschen.</translation>
        </message>
        <message>
            <source>Relatórios entre 2 datas pelo tipo de movimento, por categoria e rubrica, e por ordem ascendente ou descendente.</source>
            <translation>Berichte zwischen 2 Daten nach Buchungsart, nach Kategorie und Posten, in auf- oder absteigender Reihenfolge.</translation>
        </message>
        <message>
            <source>Datas:</source>
            <translation>Zeitraum:</translation>
        </message>
        <message>
            <source>Desde a data:</source>
            <translation>Vom:</translation>
        </message>
        <message>
            <source>Até à data:</source>
            <translation>Bis zum:</translation>
        </message>
        <message>
            <source>Imprimir</source>
            <translation>Drucken</translation>
        </message>
        <message>
            <source>imprimir entre datas|</source>
            <translation>zwischen zwei Daten drucken|</translation>
        </message>
        <message>
            <source>Tipo:</source>
            <translation>Art:</translation>
        </message>
        <message>
            <source>relatório por DATA</source>
            <translation>Bericht nach DATUM</translation>
        </message>
        <message>
            <source>relatório por DESCRIÇÃO</source>
            <translation>Bericht nach BESCHREIBUNG</translation>
        </message>
        <message>
            <source>Categorias:</source>
            <translation>Kategorien:</translation>
        </message>
        <message>
            <source>Categoria:</source>
            <translation>Kategorie:</translation>
        </message>
        <message>
            <source>Rubrica:</source>
            <translation>Posten:</translation>
        </message>
        <message>
            <source>Ordem:</source>
            <translation>Reihenfolge:</translation>
        </message>
        <message>
            <source>Ascendente</source>
            <translation>Aufsteigend</translation>
        </message>
        <message>
            <source>Descendente</source>
            <translation>Absteigend</translation>
        </message>
        <message>
            <source>Ano anterior</source>
            <translation>Vorheriges Jahr</translation>
        </message>
        <message>
            <source>Mês anterior</source>
            <translation>Vorheriger Monat</translation>
        </message>
        <message>
            <source>Mês seguinte</source>
            <translation>Nächster Monat</translation>
        </message>
        <message>
            <source>Ano seguinte</source>
            <translation>Nächstes Jahr</translation>
        </message>
    </context>
</TS>
