<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="pt">
    <context>
        <name>TDtMod</name>
        <message>
            <source>Atenção</source>
            <translation>Attenzione</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>Questo è il movimento di apertura del conto.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>Non può essere eliminato né modificato!</translation>
        </message>
        <message>
            <source>Ocorreu um erro na ligação à base de dados.</source>
            <translation>Si è verificato un errore di connessione al database.</translation>
        </message>
    </context>
</TS>
