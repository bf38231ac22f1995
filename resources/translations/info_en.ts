<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt">
    <context>
        <name>info::TfAbout</name>
        <message>
            <source>Versão</source>
            <translation>Version</translation>
        </message>
        <message>
            <source>© Os autores do Corvanta. Todos os direitos reservados.</source>
            <translation>© The Corvanta authors. All rights reserved.</translation>
        </message>
        <message>
            <source>E-Mail:</source>
            <translation>E-Mail:</translation>
        </message>
        <message>
            <source>WebSite:</source>
            <translation>WebSite:</translation>
        </message>
    </context>
    <context>
        <name>info::TfIntroducao</name>
        <message>
            <source>Categorias disponíveis:</source>
            <translation>Available Categories:</translation>
        </message>
        <message>
            <source>Rubricas associadas:</source>
            <translation>Associated headings:</translation>
        </message>
    </context>
</TS>
