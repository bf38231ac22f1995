<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt">
    <context>
        <name>info::TfAbout</name>
        <message>
            <source>Versão</source>
            <translation>Versione</translation>
        </message>
        <message>
            <source>© Os autores do Corvanta. Todos os direitos reservados.</source>
            <translation>© Gli autori di Corvanta. Tutti i diritti riservati.</translation>
        </message>
        <message>
            <source>E-Mail:</source>
            <translation>E-mail:</translation>
        </message>
        <message>
            <source>WebSite:</source>
            <translation>Sito web:</translation>
        </message>
    </context>
    <context>
        <name>info::TfIntroducao</name>
        <message>
            <source>Categorias disponíveis:</source>
            <translation>Categorie disponibili:</translation>
        </message>
        <message>
            <source>Rubricas associadas:</source>
            <translation>Voci associate:</translation>
        </message>
    </context>
</TS>
