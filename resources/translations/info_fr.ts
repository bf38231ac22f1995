<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="pt">
    <context>
        <name>info::TfAbout</name>
        <message>
            <source>Versão</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>© Os autores do Corvanta. Todos os direitos reservados.</source>
            <translation>© Les auteurs de Corvanta. Tous droits réservés.</translation>
        </message>
        <message>
            <source>E-Mail:</source>
            <translation>E-mail :</translation>
        </message>
        <message>
            <source>WebSite:</source>
            <translation>Site web :</translation>
        </message>
    </context>
    <context>
        <name>info::TfIntroducao</name>
        <message>
            <source>Categorias disponíveis:</source>
            <translation>Catégories disponibles :</translation>
        </message>
        <message>
            <source>Rubricas associadas:</source>
            <translation>Rubriques associées :</translation>
        </message>
    </context>
</TS>
