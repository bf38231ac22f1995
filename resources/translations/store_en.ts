<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt">
    <context>
        <name>TDtMod</name>
        <message>
            <source>Atenção</source>
            <translation>Attention</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>This is the account start record.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>It cannot be deleted or changed!</translation>
        </message>
        <message>
            <source>Ocorreu um erro na ligação à base de dados.</source>
            <translation>There was an error connecting to the database.</translation>
        </message>
    </context>
</TS>
