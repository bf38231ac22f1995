<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt">
    <context>
        <name>ui::TfMSN</name>
        <message>
            <source>Informação</source>
            <translation>Informazione</translation>
        </message>
        <message>
            <source>A visualização pode ser demorada.</source>
            <translation>La visualizzazione può richiedere tempo.</translation>
        </message>
        <message>
            <source>Por favor, aguarde ...</source>
            <translation>Attendere prego…</translation>
        </message>
        <message>
            <source>Se necessário, clique no botão "Ver todos"</source>
            <translation>Se necessario, fare clic sul pulsante «Vedi tutti»</translation>
        </message>
        <message>
            <source>para ver todos os movimentos registados. </source>
            <translation>per vedere tutti i movimenti registrati.</translation>
        </message>
    </context>
    <context>
        <name>ui::TfMainMenu</name>
        <message>
            <source>Informação</source>
            <translation>Informazione</translation>
        </message>
        <message>
            <source>Confirmação</source>
            <translation>Conferma</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Está disponível uma nova versão.</source>
            <translation>È disponibile una nuova versione.</translation>
        </message>
        <message>
            <source>Actualizar agora?</source>
            <translation>Aggiornare ora?</translation>
        </message>
        <message>
            <source>Actualização do programa</source>
            <translation>Aggiornamento del programma</translation>
        </message>
        <message>
            <source>Não existe nova versão.</source>
            <translation>Nessuna nuova versione disponibile.</translation>
        </message>
        <message>
            <source>O programa está actualizado.</source>
            <translation>Il programma è aggiornato.</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Ci sono modifiche che non sono state salvate.</translation>
        </message>
        <message>
            <source>Quer mesmo fechar o programa?</source>
            <translation>Chiudere davvero il programma?</translation>
        </message>
        <message>
            <source>Alteração de idioma</source>
            <translation>Cambio di lingua</translation>
        </message>
        <message>
            <source>Este processo é demorado, por favor aguarde...</source>
            <translation>Questa operazione richiede tempo, attendere prego…</translation>
        </message>
        <message>
            <source>Categorias</source>
            <translation>Categorie</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Voce</translation>
        </message>
        <message>
            <source>Alimentação </source>
            <translation>Alimentari</translation>
        </message>
        <message>
            <source>Automóvel</source>
            <translation>Automobile</translation>
        </message>
        <message>
            <source>Cuidados pessoais</source>
            <translation>Cura personale</translation>
        </message>
        <message>
            <source>Despesas bancárias</source>
            <translation>Spese bancarie</translation>
        </message>
        <message>
            <source>Educação</source>
            <translation>Istruzione</translation>
        </message>
        <message>
            <source>Habitação</source>
            <translation>Casa</translation>
        </message>
        <message>
            <source>Impostos</source>
            <translation>Imposte</translation>
        </message>
        <message>
            <source>Juros</source>
            <translation>Interessi</translation>
        </message>
        <message>
            <source>Lazer</source>
            <translation>Tempo libero</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <translation>Entrate</translation>
        </message>
        <message>
            <source>Saúde</source>
            <translation>Salute</translation>
        </message>
        <message>
            <source>Telemóvel</source>
            <translation>Cellulare</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Trasporti</translation>
        </message>
        <message>
            <source>Cafetaria</source>
            <translation>Caffetteria</translation>
        </message>
        <message>
            <source>Mantimentos</source>
            <translation>Generi alimentari</translation>
        </message>
        <message>
            <source>Restauração</source>
            <translation>Ristorazione</translation>
        </message>
        <message>
            <source>Takeaway</source>
            <translation>Cibo da asporto</translation>
        </message>
        <message>
            <source>Talho</source>
            <translation>Macelleria</translation>
        </message>
        <message>
            <source>Peixaria</source>
            <translation>Pescheria</translation>
        </message>
        <message>
            <source>Combustível</source>
            <translation>Carburante</translation>
        </message>
        <message>
            <source>Estacionamento</source>
            <translation>Parcheggio</translation>
        </message>
        <message>
            <source>Inspecção</source>
            <translation>Revisione</translation>
        </message>
        <message>
            <source>Oficina</source>
            <translation>Riparazione auto</translation>
        </message>
        <message>
            <source>Portagens</source>
            <translation>Pedaggi</translation>
        </message>
        <message>
            <source>Seguro automóvel</source>
            <translation>Polizza auto</translation>
        </message>
        <message>
            <source>Calçado</source>
            <translation>Calzature</translation>
        </message>
        <message>
            <source>Roupa</source>
            <translation>Abbigliamento</translation>
        </message>
        <message>
            <source>Outros cuidados</source>
            <translation>Altre cure</translation>
        </message>
        <message>
            <source>Cheques</source>
            <translation>Assegni</translation>
        </message>
        <message>
            <source>Comissão de crédito</source>
            <translation>Commissioni sul fido</translation>
        </message>
        <message>
            <source>Manutenção da conta</source>
            <translation>Tenuta del conto</translation>
        </message>
        <message>
            <source>Escola</source>
            <translation>Scuola</translation>
        </message>
        <message>
            <source>Infantário</source>
            <translation>Scuola materna</translation>
        </message>
        <message>
            <source>Universidade</source>
            <translation>Università</translation>
        </message>
        <message>
            <source>Água</source>
            <translation>Acqua</translation>
        </message>
        <message>
            <source>Condomínio</source>
            <translation>Condominio</translation>
        </message>
        <message>
            <source>Decoração</source>
            <translation>Decorazione</translation>
        </message>
        <message>
            <source>Electricidade</source>
            <translation>Elettricità</translation>
        </message>
        <message>
            <source>Electrodomésticos</source>
            <translation>Elettrodomestici</translation>
        </message>
        <message>
            <source>Gás</source>
            <translation>Gas</translation>
        </message>
        <message>
            <source>Mobília</source>
            <translation>Mobili</translation>
        </message>
        <message>
            <source>Reparações</source>
            <translation>Riparazione</translation>
        </message>
        <message>
            <source>Seguro da habitação</source>
            <translation>Polizza casa</translation>
        </message>
        <message>
            <source>TV &amp; Internet</source>
            <translation>TV e Internet</translation>
        </message>
        <message>
            <source>Imposto de selo</source>
            <translation>Imposta di bollo</translation>
        </message>
        <message>
            <source>IRS</source>
            <translation>IRPEF</translation>
        </message>
        <message>
            <source>IUC</source>
            <translation>Bollo auto</translation>
        </message>
        <message>
            <source>Crédito Automóvel</source>
            <translation>Finanziamento auto</translation>
        </message>
        <message>
            <source>Crédito Habitação</source>
            <translation>Mutuo casa</translation>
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
            <translation>Discoteca</translation>
        </message>
        <message>
            <source>Museus</source>
            <translation>Musei</translation>
        </message>
        <message>
            <source>Aposentação</source>
            <translation>Pensione</translation>
        </message>
        <message>
            <source>Juros de aplicações</source>
            <translation>Interessi attivi</translation>
        </message>
        <message>
            <source>Pensão de alimentos</source>
            <translation>Assegno alimentare</translation>
        </message>
        <message>
            <source>Pensão de viuvez</source>
            <translation>Pensione vedovile</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Stipendio</translation>
        </message>
        <message>
            <source>Outros rendimentos</source>
            <translation>Altre entrate</translation>
        </message>
        <message>
            <source>Consultas</source>
            <translation>Visite mediche</translation>
        </message>
        <message>
            <source>Fisioterapia</source>
            <translation>Fisioterapia</translation>
        </message>
        <message>
            <source>Medicamentos</source>
            <translation>Farmaci</translation>
        </message>
        <message>
            <source>Seguro de saúde</source>
            <translation>Polizza sanitaria</translation>
        </message>
        <message>
            <source>Urgências</source>
            <translation>Pronto soccorso</translation>
        </message>
        <message>
            <source>Carregamento</source>
            <translation>Ricarica</translation>
        </message>
        <message>
            <source>Prestação</source>
            <translation>Abbonamento</translation>
        </message>
        <message>
            <source>Seguro do telemóvel</source>
            <translation>Polizza cellulare</translation>
        </message>
        <message>
            <source>Avião</source>
            <translation>Aereo</translation>
        </message>
        <message>
            <source>Comboio</source>
            <translation>Treno</translation>
        </message>
        <message>
            <source>Metro</source>
            <translation>Metropolitana</translation>
        </message>
        <message>
            <source>O programa</source>
            <translation>Il programma</translation>
        </message>
        <message>
            <source>Movimentos da conta</source>
            <translation>Movimenti del conto</translation>
        </message>
        <message>
            <source>Estatística Geral</source>
            <translation>Statistica generale</translation>
        </message>
        <message>
            <source>Estatística Detalhada</source>
            <translation>Statistica dettagliata</translation>
        </message>
        <message>
            <source>Gráficos</source>
            <translation>Grafici</translation>
        </message>
        <message>
            <source>Relatórios</source>
            <translation>Rapporti</translation>
        </message>
        <message>
            <source>Acerca</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Actualizações</source>
            <translation>Aggiornamenti</translation>
        </message>
        <message>
            <source>Bem vindo</source>
            <translation>Benvenuto</translation>
        </message>
        <message>
            <source>Conta doméstica</source>
            <translation>Conto domestico</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Lingua</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <translation>Aiuto</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation group</comment>
            <translation>Chiudi</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation item</comment>
            <translation>Esci</translation>
        </message>
    </context>
</TS>
