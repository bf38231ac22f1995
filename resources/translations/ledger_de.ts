<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt">
    <context>
        <name>ledger::TfInsert</name>
        <message>
            <source>[descrição]</source>
            <translation>[Beschreibung]</translation>
        </message>
        <message>
            <source>Corvanta - Inserir movimento da conta</source>
            <translation>Corvanta - Kontobuchung erfassen</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Datum:</translation>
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
            <source>Descrição:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Einnahme:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Ausgabe:</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida.</source>
            <translation>„%1“ ist kein gültiges Datum.</translation>
        </message>
        <message>
            <source>'%1' não é um montante válido.</source>
            <translation>„%1“ ist kein gültiger Betrag.</translation>
        </message>
    </context>
    <context>
        <name>ledger::TfMovements</name>
        <message>
            <source>Com alterações</source>
            <translation>Mit Änderungen</translation>
        </message>
        <message>
            <source>Sem alterações</source>
            <translation>Ohne Änderungen</translation>
        </message>
        <message>
            <source>A processar,</source>
            <translation>Verarbeitung,</translation>
        </message>
        <message>
            <source>concluído</source>
            <translation>erledigt</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Bestätigung</translation>
        </message>
        <message>
            <source>Neste momento, o seu saldo é negativo.</source>
            <translation>Ihr Saldo ist derzeit negativ.</translation>
        </message>
        <message>
            <source>Ocorreu um erro =</source>
            <translation>Es ist ein Fehler aufgetreten =</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Es gibt Änderungen, die nicht gespeichert wurden.</translation>
        </message>
        <message>
            <source>Guardar agora?</source>
            <translation>Jetzt speichern?</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Ja</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>Nein</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Suchbericht</translation>
        </message>
        <message>
            <source>Número de receitas:</source>
            <translation>Anzahl der Einnahmen:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <translation>Summe der Einnahmen:</translation>
        </message>
        <message>
            <source>Número de despesas:</source>
            <translation>Anzahl der Ausgaben:</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Summe der Ausgaben:</translation>
        </message>
        <message>
            <source>Eliminar a referência</source>
            <translation>Buchung löschen</translation>
        </message>
        <message>
            <source>no montante de</source>
            <translation>in Höhe von</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>Dies ist die Eröffnungsbuchung des Kontos.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>Sie kann weder gelöscht noch geändert werden!</translation>
        </message>
        <message>
            <source>Resultado da pesquisa:</source>
            <translation>Suchergebnis:</translation>
        </message>
        <message>
            <source>encontrado(s)</source>
            <translation>gefunden:</translation>
        </message>
        <message>
            <source>registos</source>
            <translation>Buchungen</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>mit dem Text</translation>
        </message>
        <message>
            <source>Por favor, digite o texto.</source>
            <translation>Bitte geben Sie den Text ein.</translation>
        </message>
        <message>
            <source>Número de movimentos registados:</source>
            <translation>Anzahl der erfassten Buchungen:</translation>
        </message>
        <message>
            <source>Total de Entradas:</source>
            <translation>Summe der Einnahmen:</translation>
        </message>
        <message>
            <source>Total de Saídas:</source>
            <translation>Summe der Ausgaben:</translation>
        </message>
        <message>
            <source>Saldo:</source>
            <translation>Saldo:</translation>
        </message>
        <message>
            <source>Tempo</source>
            <translation>Zeit</translation>
        </message>
        <message>
            <source>Para ver de novo TODOS os movimentos, clique no botão "Ver todos".</source>
            <translation>Um wieder ALLE Buchungen zu sehen, klicken Sie auf die Schaltfläche „Alle anzeigen“.</translation>
        </message>
        <message>
            <source>Antes de clicar na Actualização do Saldo:</source>
            <translation>Bevor Sie auf „Saldo aktualisieren“ klicken:</translation>
        </message>
        <message>
            <source>Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão.</source>
            <translation>Setzen Sie den Mauszeiger in der Tabelle auf die erste Buchung, die Sie in dieser Sitzung eingefügt oder geändert haben.</translation>
        </message>
        <message>
            <source>Não precisa de actualizar o saldo desde o início.</source>
            <translation>Sie müssen den Saldo nicht von Anfang an aktualisieren.</translation>
        </message>
        <message>
            <source>Insira ou modifique os movimentos da sua conta corrente. No final,  clique em 'Actualizar o saldo'.</source>
            <translation>Geben Sie die Buchungen Ihres Girokontos ein oder ändern Sie sie. Klicken Sie zum Schluss auf „Saldo aktualisieren“.</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Datum:</translation>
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
            <source>Descrição:</source>
            <translation>Beschreibung:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Einnahme:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Ausgabe:</translation>
        </message>
        <message>
            <source>Saldo na data:</source>
            <translation>Saldo am Datum:</translation>
        </message>
        <message>
            <source>(clique na categoria para expandir as rubricas correspondentes)</source>
            <translation>(klicken Sie auf die Kategorie, um die zugehörigen Posten anzuzeigen)</translation>
        </message>
        <message>
            <source>Saldo Actual:</source>
            <translation>Aktueller Saldo:</translation>
        </message>
        <message>
            <source>Inserir ...</source>
            <translation>Einfügen …</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Actualizar o saldo</source>
            <translation>Saldo aktualisieren</translation>
        </message>
        <message>
            <source>Imprimir todos</source>
            <translation>Alle drucken</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Summe</translation>
        </message>
        <message>
            <source>Ver todos</source>
            <translation>Alle anzeigen</translation>
        </message>
        <message>
            <source>novo|novo registo</source>
            <translation>neu|neue Buchung</translation>
        </message>
        <message>
            <source>cancelar|cancelar as alterações</source>
            <translation>abbrechen|Änderungen verwerfen</translation>
        </message>
        <message>
            <source>eliminar|eliminar movimento</source>
            <translation>löschen|Buchung löschen</translation>
        </message>
        <message>
            <source>saldo|actualizar o saldo</source>
            <translation>Saldo|Saldo aktualisieren</translation>
        </message>
        <message>
            <source>imprimir|imprimir todos os movimentos</source>
            <translation>drucken|alle Buchungen drucken</translation>
        </message>
        <message>
            <source>total|total de movimentos registados</source>
            <translation>Summe|Summe der erfassten Buchungen</translation>
        </message>
        <message>
            <source>ver todos|ver todos os movimentos da carteira</source>
            <translation>alle anzeigen|alle Buchungen des Kontos anzeigen</translation>
        </message>
        <message>
            <source>|alerta para a actualização</source>
            <translation>|Hinweis zur Saldoaktualisierung</translation>
        </message>
        <message>
            <source>pesquisar|pesquisar texto</source>
            <translation>suchen|Text suchen</translation>
        </message>
        <message>
            <source>imprimir|imprimir movimentos</source>
            <translation>drucken|Auswahl drucken</translation>
        </message>
        <message>
            <source>Percorrer os movimentos:</source>
            <translation>Buchungen durchblättern:</translation>
        </message>
        <message>
            <source>Pesquisar na conta corrente o texto:</source>
            <translation>Im Girokonto nach dem Text suchen:</translation>
        </message>
        <message>
            <source>último|último registo</source>
            <translation>letzte|letzte Buchung</translation>
        </message>
        <message>
            <source>seguinte|registo seguinte</source>
            <translation>nächste|nächste Buchung</translation>
        </message>
        <message>
            <source>anterior|registo anterior</source>
            <translation>vorherige|vorherige Buchung</translation>
        </message>
        <message>
            <source>primeiro|primeiro registo</source>
            <translation>erste|erste Buchung</translation>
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
            <source>Receita</source>
            <translation>Einnahme</translation>
        </message>
        <message>
            <source>Despesa</source>
            <translation>Ausgabe</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
    </context>
</TS>
