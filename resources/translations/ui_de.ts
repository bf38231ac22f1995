<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt">
    <context>
        <name>ui::TfMSN</name>
        <message>
            <source>Informação</source>
            <translation>Information</translation>
        </message>
        <message>
            <source>A visualização pode ser demorada.</source>
            <translation>Die Anzeige kann etwas dauern.</translation>
        </message>
        <message>
            <source>Por favor, aguarde ...</source>
            <translation>Bitte warten …</translation>
        </message>
        <message>
            <source>Se necessário, clique no botão "Ver todos"</source>
            <translation>Klicken Sie bei Bedarf auf „Alle anzeigen“,</translation>
        </message>
        <message>
            <source>para ver todos os movimentos registados. </source>
            <translation>um alle erfassten Buchungen zu sehen.</translation>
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
            <translation>Bestätigung</translation>
        </message>
        <message>
            <source>Atenção</source>
            <translation>Achtung</translation>
        </message>
        <message>
            <source>Está disponível uma nova versão.</source>
            <translation>Eine neue Version ist verfügbar.</translation>
        </message>
        <message>
            <source>Actualizar agora?</source>
            <translation>Jetzt aktualisieren?</translation>
        </message>
        <message>
            <source>Actualização do programa</source>
            <translation>Programmaktualisierung</translation>
        </message>
        <message>
            <source>Não existe nova versão.</source>
            <translation>Es gibt keine neue Version.</translation>
        </message>
        <message>
            <source>O programa está actualizado.</source>
            <translation>Das Programm ist auf dem neuesten Stand.</translation>
        </message>
        <message>
            <source>Há alterações que não foram guardadas.</source>
            <translation>Es gibt Änderungen, die nicht gespeichert wurden.</translation>
        </message>
        <message>
            <source>Quer mesmo fechar o programa?</source>
            <translation>Möchten Sie das Programm wirklich schließen?</translation>
        </message>
        <message>
            <source>Alteração de idioma</source>
            <translation>Sprachwechsel</translation>
        </message>
        <message>
            <source>Este processo é demorado, por favor aguarde...</source>
            <translation>Dieser Vorgang dauert etwas, bitte warten …</translation>
        </message>
        <message>
            <source>Categorias</source>
            <translation>Kategorien</translation>
        </message>
        <message>
            <source>Rubrica</source>
            <translation>Posten</translation>
        </message>
        <message>
            <source>Alimentação </source>
            <translation>Lebensmittel</translation>
        </message>
        <message>
            <source>Automóvel</source>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Cuidados pessoais</source>
            <translation>Körperpflege</translation>
        </message>
        <message>
            <source>Despesas bancárias</source>
            <translation>Bankgebühren</translation>
        </message>
        <message>
            <source>Educação</source>
            <translation>Bildung</translation>
        </message>
        <message>
            <source>Habitação</source>
            <translation>Wohnen</translation>
        </message>
        <message>
            <source>Impostos</source>
            <translation>Steuern</translation>
        </message>
        <message>
            <source>Juros</source>
            <translation>Zinsen</translation>
        </message>
        <message>
            <source>Lazer</source>
            <translation>Freizeit</translation>
        </message>
        <message>
            <source>Rendimentos</source>
            <translation>Einkommen</translation>
        </message>
        <message>
            <source>Saúde</source>
            <translation>Gesundheit</translation>
        </message>
        <message>
            <source>Telemóvel</source>
            <translation>Handy</translation>
        </message>
        <message>
            <source>Transportes</source>
            <translation>Verkehrsmittel</translation>
        </message>
        <message>
            <source>Cafetaria</source>
            <translation>Café</translation>
        </message>
        <message>
            <source>Mantimentos</source>
            <translation>Grundnahrungsmittel</translation>
        </message>
        <message>
            <source>Restauração</source>
            <translation>Gastronomie</translation>
        </message>
        <message>
            <source>Takeaway</source>
            <translation>Essen zum Mitnehmen</translation>
        </message>
        <message>
            <source>Talho</source>
            <translation>Metzgerei</translation>
        </message>
        <message>
            <source>Peixaria</source>
            <translation>Fischhändler</translation>
        </message>
        <message>
            <source>Combustível</source>
            <translation>Kraftstoff</translation>
        </message>
        <message>
            <source>Estacionamento</source>
            <translation>Parken</translation>
        </message>
        <message>
            <source>Inspecção</source>
            <translation>Hauptuntersuchung</translation>
        </message>
        <message>
            <source>Oficina</source>
            <translation>Autowerkstatt</translation>
        </message>
        <message>
            <source>Portagens</source>
            <translation>Mautgebühren</translation>
        </message>
        <message>
            <source>Seguro automóvel</source>
            <translation>Kfz-Versicherung</translation>
        </message>
        <message>
            <source>Calçado</source>
            <translation>Schuhe</translation>
        </message>
        <message>
            <source>Roupa</source>
            <translation>Kleidung</translation>
        </message>
        <message>
            <source>Outros cuidados</source>
            <translation>Sonstige Pflege</translation>
        </message>
        <message>
            <source>Cheques</source>
            <translation>Schecks</translation>
        </message>
        <message>
            <source>Comissão de crédito</source>
            <translation>Kreditprovision</translation>
        </message>
        <message>
            <source>Manutenção da conta</source>
            <translation>Kontoführung</translation>
        </message>
        <message>
            <source>Escola</source>
            <translation>Schule</translation>
        </message>
        <message>
            <source>Infantário</source>
            <translation>Kindergarten</translation>
        </message>
        <message>
            <source>Universidade</source>
            <translation>Universität</translation>
        </message>
        <message>
            <source>Água</source>
            <translation>Wasser</translation>
        </message>
        <message>
            <source>Condomínio</source>
            <translation>Hausgeld</translation>
        </message>
        <message>
            <source>Decoração</source>
            <translation>Dekoration</translation>
        </message>
        <message>
            <source>Electricidade</source>
            <translation>Strom</translation>
        </message>
        <message>
            <source>Electrodomésticos</source>
            <translation>Haushaltsgeräte</translation>
        </message>
        <message>
            <source>Gás</source>
            <translation>Gas</translation>
        </message>
        <message>
            <source>Mobília</source>
            <translation>Möbel</translation>
        </message>
        <message>
            <source>Reparações</source>
            <translation>Reparaturen</translation>
        </message>
        <message>
            <source>Seguro da habitação</source>
            <translation>Hausratversicherung</translation>
        </message>
        <message>
            <source>TV &amp; Internet</source>
            <translation>TV &amp; Internet</translation>
        </message>
        <message>
            <source>Imposto de selo</source>
            <translation>Stempelsteuer</translation>
        </message>
        <message>
            <source>IRS</source>
            <translation>Einkommensteuer</translation>
        </message>
        <message>
            <source>IUC</source>
            <translation>Kfz-Steuer</translation>
        </message>
        <message>
            <source>Crédito Automóvel</source>
            <translation>Autokredit</translation>
        </message>
        <message>
            <source>Crédito Habitação</source>
            <translation>Immobilienkredit</translation>
        </message>
        <message>
            <source>Cinema</source>
            <translation>Kino</translation>
        </message>
        <message>
            <source>Desporto</source>
            <translation>Sport</translation>
        </message>
        <message>
            <source>Discoteca</source>
            <translation>Diskothek</translation>
        </message>
        <message>
            <source>Museus</source>
            <translation>Museen</translation>
        </message>
        <message>
            <source>Aposentação</source>
            <translation>Rente</translation>
        </message>
        <message>
            <source>Juros de aplicações</source>
            <translation>Kapitalerträge</translation>
        </message>
        <message>
            <source>Pensão de alimentos</source>
            <translation>Unterhalt</translation>
        </message>
        <message>
            <source>Pensão de viuvez</source>
            <translation>Witwenrente</translation>
        </message>
        <message>
            <source>Vencimento</source>
            <translation>Gehalt</translation>
        </message>
        <message>
            <source>Outros rendimentos</source>
            <translation>Sonstige Einkünfte</translation>
        </message>
        <message>
            <source>Consultas</source>
            <translation>Arztbesuche</translation>
        </message>
        <message>
            <source>Fisioterapia</source>
            <translation>Physiotherapie</translation>
        </message>
        <message>
            <source>Medicamentos</source>
            <translation>Medikamente</translation>
        </message>
        <message>
            <source>Seguro de saúde</source>
            <translation>Krankenversicherung</translation>
        </message>
        <message>
            <source>Urgências</source>
            <translation>Notaufnahme</translation>
        </message>
        <message>
            <source>Carregamento</source>
            <translation>Guthaben aufladen</translation>
        </message>
        <message>
            <source>Prestação</source>
            <translation>Mobilfunkvertrag</translation>
        </message>
        <message>
            <source>Seguro do telemóvel</source>
            <translation>Handyversicherung</translation>
        </message>
        <message>
            <source>Avião</source>
            <translation>Flugzeug</translation>
        </message>
        <message>
            <source>Comboio</source>
            <translation>Zug</translation>
        </message>
        <message>
            <source>Metro</source>
            <translation>U-Bahn</translation>
        </message>
        <message>
            <source>O programa</source>
            <translation>Das Programm</translation>
        </message>
        <message>
            <source>Movimentos da conta</source>
            <translation>Kontobuchungen</translation>
        </message>
        <message>
            <source>Estatística Geral</source>
            <translation>Allgemeine Statistik</translation>
        </message>
        <message>
            <source>Estatística Detalhada</source>
            <translation>Detaillierte Statistik</translation>
        </message>
        <message>
            <source>Gráficos</source>
            <translation>Diagramme</translation>
        </message>
        <message>
            <source>Relatórios</source>
            <translation>Berichte</translation>
        </message>
        <message>
            <source>Acerca</source>
            <translation>Über</translation>
        </message>
        <message>
            <source>Actualizações</source>
            <translation>Aktualisierungen</translation>
        </message>
        <message>
            <source>Bem vindo</source>
            <translation>Willkommen</translation>
        </message>
        <message>
            <source>Conta doméstica</source>
            <translation>Haushaltskonto</translation>
        </message>
        <message>
            <source>Idioma</source>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Ajuda</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation group</comment>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Fechar</source>
            <comment>navigation item</comment>
            <translation>Beenden</translation>
        </message>
    </context>
</TS>
