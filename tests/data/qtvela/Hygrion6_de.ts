<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- German fixture of the widget library tests: built to Hygrion6_de.qm with lrelease. -->
<TS version="2.1" language="de_DE">
<context>
    <name>Settings</name>
    <message>
        <source>Do not show this dialog again.</source>
        <translation>Diesen Dialog nicht wieder anzeigen.</translation>
    </message>
</context>
</TS>
