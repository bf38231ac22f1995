<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt">
    <context>
        <name>info::TfAbout</name>
        <message>
            <source>Versão</source>
            <translation>Versión</translation>
        </message>
        <message>
            <source>© Os autores do Corvanta. Todos os direitos reservados.</source>
            <translation>© Los autores de Corvanta. Todos los derechos reservados.</translation>
        </message>
        <message>
            <source>E-Mail:</source>
            <translation>Correo electrónico:</translation>
        </message>
        <message>
            <source>WebSite:</source>
            <translation>Sitio web:</translation>
        </message>
    </context>
    <context>
        <name>info::TfIntroducao</name>
        <message>
            <source>Categorias disponíveis:</source>
            <translation>Categorías disponibles:</translation>
        </message>
        <message>
            <source>Rubricas associadas:</source>
            <translation>Partidas asociadas:</translation>
        </message>
    </context>
</TS>
