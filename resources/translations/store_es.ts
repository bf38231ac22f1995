<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt">
    <context>
        <name>TDtMod</name>
        <message>
            <source>Atenção</source>
            <translation>Atención</translation>
        </message>
        <message>
            <source>Este é o registo de início da conta.</source>
            <translation>Este es el movimiento de apertura de la cuenta.</translation>
        </message>
        <message>
            <source>Não pode ser eliminado nem alterado!</source>
            <translation>¡No se puede eliminar ni modificar!</translation>
        </message>
        <message>
            <source>Ocorreu um erro na ligação à base de dados.</source>
            <translation>Se produjo un error en la conexión a la base de datos.</translation>
        </message>
    </context>
</TS>
