<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt">
    <context>
        <name>ledger::TfInsert</name>
        <message>
            <source>[descrição]</source>
            <translation>[descrizione]</translation>
        </message>
        <message>
            <source>Corvanta - Inserir movimento da conta</source>
            <translation>Corvanta - Inserire un movimento del conto</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Data:</translation>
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
            <source>Descrição:</source>
            <translation>Descrizione:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Entrata:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Uscita:</translation>
        </message>
        <message>
            <source>Guardar</source>
            <translation>Salva</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Sair</source>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>'%1' não é uma data válida.</source>
            <translation>«%1» non è una data valida.</translation>
        </message>
        <message>
            <source>'%1' não é um montante válido.</source>
            <translation>«%1» non è un importo valido.</translation>
        </message>
    </context>
    <context>
        <name>ledger::TfMovements</name>
        <message>
            <source>Com alterações</source>
            <translation>Con modifiche</translation>
        </message>
        <message>
            <source>Sem alterações</source>
            <translation>Senza modifiche</translation>
        </message>
        <message>
            <source>A processar,</source>
            <translation>Elaborazione,</translation>
        </message>
        <message>
            <source>concluído</source>
            <translation>completato</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Informação</source>
            <translation>Informazione</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>Neste momento, o seu saldo é negativo.</source>
            <translation>In questo momento il saldo è negativo.</translation>
        </message>
        <message>
            <source>Ocorreu um erro =</source>
            <translation>Si è verificato un errore =</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Ci sono modifiche che non sono state salvate.</translation>
        </message>
        <message>
            <source>Guardar agora?</source>
            <translation>Salvare ora?</translation>
        </message>
        <message>
            <source>Sim</source>
            <translation>Sì</translation>
        </message>
        <message>
            <source>Não</source>
            <translation>No</translation>
        </message>
        <message>
            <source>Relatório de pesquisa</source>
            <translation>Rapporto di ricerca</translation>
        </message>
        <message>
            <source>Número de receitas:</source>
            <translation>Numero di entrate:</translation>
        </message>
        <message>
            <source>Soma das receitas:</source>
            <translation>Somma delle entrate:</translation>
        </message>
        <message>
            <source>Número de despesas:</source>
            <translation>Numero di uscite:</translation>
        </message>
        <message>
            <source>Soma das despesas:</source>
            <translation>Somma delle uscite:</translation>
        </message>
        <message>
            <source>Eliminar a referência</source>
            <translation>Eliminare il movimento</translation>
        </message>
        <message>
            <source>no montante de</source>
            <translation>per un importo di</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>Questo è il movimento di apertura del conto.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>Non può essere eliminato né modificato!</translation>
        </message>
        <message>
            <source>Resultado da pesquisa:</source>
            <translation>Risultato della ricerca:</translation>
        </message>
        <message>
            <source>encontrado(s)</source>
            <translation>trovati</translation>
        </message>
        <message>
            <source>registos</source>
            <translation>movimenti</translation>
        </message>
        <message>
            <source>com o texto</source>
            <translation>con il testo</translation>
        </message>
        <message>
            <source>Por favor, digite o texto.</source>
            <translation>Digitare il testo.</translation>
        </message>
        <message>
            <source>Número de movimentos registados:</source>
            <translation>Numero di movimenti registrati:</translation>
        </message>
        <message>
            <source>Total de Entradas:</source>
            <translation>Totale entrate:</translation>
        </message>
        <message>
            <source>Total de Saídas:</source>
            <translation>Totale uscite:</translation>
        </message>
        <message>
            <source>Saldo:</source>
            <translation>Saldo:</translation>
        </message>
        <message>
            <source>Tempo</source>
            <translation>Tempo</translation>
        </message>
        <message>
            <source>Para ver de novo TODOS os movimentos, clique no botão "Ver todos".</source>
            <translation>Per rivedere TUTTI i movimenti, fare clic sul pulsante «Vedi tutti».</translation>
        </message>
        <message>
            <source>Antes de clicar na Actualização do Saldo:</source>
            <translation>Prima di fare clic su «Aggiorna il saldo»:</translation>
        </message>
        <message>
            <source>Coloque, na grade, o cursor do rato no primeiro movimento que inseriu ou alterou nesta sessão.</source>
            <translation>Posizionare, nella griglia, il cursore del mouse sul primo movimento inserito o modificato in questa sessione.</translation>
        </message>
        <message>
            <source>Não precisa de actualizar o saldo desde o início.</source>
            <translation>Non è necessario aggiornare il saldo dall'inizio.</translation>
        </message>
        <message>
            <source>Insira ou modifique os movimentos da sua conta corrente. No final,  clique em 'Actualizar o saldo'.</source>
            <translation>Inserire o modificare i movimenti del conto corrente. Alla fine, fare clic su «Aggiorna il saldo».</translation>
        </message>
        <message>
            <source>Data:</source>
            <translation>Data:</translation>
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
            <source>Descrição:</source>
            <translation>Descrizione:</translation>
        </message>
        <message>
            <source>Receita:</source>
            <translation>Entrata:</translation>
        </message>
        <message>
            <source>Despesa:</source>
            <translation>Uscita:</translation>
        </message>
        <message>
            <source>Saldo na data:</source>
            <translation>Saldo alla data:</translation>
        </message>
        <message>
            <source>(clique na categoria para expandir as rubricas correspondentes)</source>
            <translation>(fare clic sulla categoria per espandere le voci corrispondenti)</translation>
        </message>
        <message>
            <source>Saldo Actual:</source>
            <translation>Saldo attuale:</translation>
        </message>
        <message>
            <source>Inserir ...</source>
            <translation>Inserisci…</translation>
        </message>
        <message>
            <source>Cancelar</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Eliminar</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Actualizar o saldo</source>
            <translation>Aggiorna il saldo</translation>
        </message>
        <message>
            <source>Imprimir todos</source>
            <translation>Stampa tutti</translation>
        </message>
        <message>
            <source>Total</source>
            <translation>Totale</translation>
        </message>
        <message>
            <source>Ver todos</source>
            <translation>Vedi tutti</translation>
        </message>
        <message>
            <source>novo|novo registo</source>
            <translation>nuovo|nuovo movimento</translation>
        </message>
        <message>
            <source>cancelar|cancelar as alterações</source>
            <translation>annulla|annulla le modifiche</translation>
        </message>
        <message>
            <source>eliminar|eliminar movimento</source>
            <translation>elimina|elimina il movimento</translation>
        </message>
        <message>
            <source>saldo|actualizar o saldo</source>
            <translation>saldo|aggiorna il saldo</translation>
        </message>
        <message>
            <source>imprimir|imprimir todos os movimentos</source>
            <translation>stampa|stampa tutti i movimenti</translation>
        </message>
        <message>
            <source>total|total de movimentos registados</source>
            <translation>totale|totale dei movimenti registrati</translation>
        </message>
        <message>
            <source>ver todos|ver todos os movimentos da carteira</source>
            <translation>vedi tutti|vedi tutti i movimenti del conto</translation>
        </message>
        <message>
            <source>|alerta para a actualização</source>
            <translation>|avviso sull'aggiornamento del saldo</translation>
        </message>
        <message>
            <source>pesquisar|pesquisar texto</source>
            <translation>cerca|cerca un testo</translation>
        </message>
        <message>
            <source>imprimir|imprimir movimentos</source>
            <translation>stampa|stampa la selezione</translation>
        </message>
        <message>
            <source>Percorrer os movimentos:</source>
            <translation>Scorrere i movimenti:</translation>
        </message>
        <message>
            <source>Pesquisar na conta corrente o texto:</source>
            <translation>Cercare nel conto corrente il testo:</translation>
        </message>
        <message>
            <source>último|último registo</source>
            <translation>ultimo|ultimo movimento</translation>
        </message>
        <message>
            <source>seguinte|registo seguinte</source>
            <translation>successivo|movimento successivo</translation>
        </message>
        <message>
            <source>anterior|registo anterior</source>
            <translation>precedente|movimento precedente</translation>
        </message>
        <message>
            <source>primeiro|primeiro registo</source>
            <translation>primo|primo movimento</translation>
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
            <source>Receita</source>
            <translation>Entrata</translation>
        </message>
        <message>
            <source>Despesa</source>
            <translation>Uscita</translation>
        </message>
        <message>
            <source>Saldo</source>
            <translation>Saldo</translation>
        </message>
    </context>
</TS>
