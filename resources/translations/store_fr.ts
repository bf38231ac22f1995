<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt">
    <context>
        <name>TDtMod</name>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>Ceci est le mouvement d'ouverture du compte.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>Il ne peut être ni supprimé ni modifié !</translation>
        </message>
        <message>
            <source>Ocorreu um erro na ligação à base de dados.</source>
            <translation>Une erreur s'est produite lors de la connexion à la base de données.</translation>
        </message>
    </context>
</TS>
