<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt">
    <context>
        <name>info::TfAbout</name>
        <message>
            <source>Versão</source>
            <translation>Ausführung</translation>
        </message>
        <message>
            <source>© Os autores do Corvanta. Todos os direitos reservados.</source>
            <translation>© Die Autoren von Corvanta. Alle Rechte vorbehalten.</translation>
        </message>
        <message>
            <source>E-Mail:</source>
            <translation>E-Mail:</translation>
        </message>
        <message>
            <source>WebSite:</source>
            <translation>Website:</translation>
        </message>
    </context>
    <context>
        <name>info::TfIntroducao</name>
        <message>
            <source>Categorias disponíveis:</source>
            <translation>Verfügbare Kategorien:</translation>
        </message>
        <message>
            <source>Rubricas associadas:</source>
            <translation>Zugehörige Posten:</translation>
        </message>
    </context>
</TS>
