<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt">
    <context>
        <name>TDtMod</name>
        <message>
            <source>Atenção</source>
            <translation>Achtung</translation>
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
            <source>Ocorreu um erro na ligação à base de dados.</source>
            <translation>Beim Verbinden mit der Datenbank ist ein Fehler aufgetreten.</translation>
        </message>
    </context>
</TS>
