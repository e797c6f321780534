<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Italian fixture of the widget library tests: built to Hygrion6_it.qm with lrelease. -->
<TS version="2.1" language="it_IT">
<context>
    <name>Settings</name>
    <message>
        <source>Do not show this dialog again.</source>
        <translation>Non mostrare più questo dialogo.</translation>
    </message>
</context>
</TS>
