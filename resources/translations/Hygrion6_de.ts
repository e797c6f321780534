<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>HyrButtonBar</name>
    <message>
        <source>Change currently used language.</source>
        <translation>Die verwendete Sprache wechseln.</translation>
    </message>
</context>
<context>
    <name>HyrLogFileDialog</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>Open file in text editor...</source>
        <translation>Datei im Texteditor öffnen...</translation>
    </message>
    <message>
        <source>Reload project</source>
        <translation>Projekt neu laden</translation>
    </message>
    <message>
        <source>Help for this error...</source>
        <translation>Hilfe zu diesem Fehler...</translation>
    </message>
    <message>
        <source>Error opening file &apos;%1&apos;.</source>
        <translation>Fehler beim Öffnen der Datei &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>HyrLogWidget</name>
    <message>
        <source>Cannot open logfile &apos;%1&apos;.</source>
        <translation>Protokolldatei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>HyrMainWindow</name>
    <message>
        <source>HyrMainWindow</source>
        <translation>HyrMainWindow</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Edi&amp;t</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>W&amp;indow</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Application Log</source>
        <translation>Programmprotokoll</translation>
    </message>
    <message>
        <source>unnamed.h6p</source>
        <translation>unbenannt.h6p</translation>
    </message>
    <message>
        <source>Select HYGRION project file</source>
        <translation>HYGRION-Projektdatei auswählen</translation>
    </message>
    <message>
        <source>HYGRION projects and project packages (*.h6p *.h6pp);;All files (*.*)</source>
        <translation>HYGRION-Projekte und Projektpakete (*.h6p *.h6pp);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; does not exist or cannot be accessed.</source>
        <translation>Die Datei &apos;%1&apos; existiert nicht oder ist nicht zugänglich.</translation>
    </message>
</context>
<context>
    <name>HyrProjectHandler</name>
    <message>
        <source>Error loading project</source>
        <translation>Fehler beim Laden des Projekts</translation>
    </message>
    <message>
        <source>Error loading project file &apos;%1&apos;, see error log file &apos;%2&apos; for details.</source>
        <translation>Fehler beim Laden der Projektdatei &apos;%1&apos;, Einzelheiten in der Protokolldatei &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Data in project was missing/invalid, see error log &apos;%1&apos; for details.</source>
        <translation>Daten im Projekt fehlen oder sind ungültig, Einzelheiten im Protokoll &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error while saving project file, see error log file &apos;%1&apos; for details.</source>
        <translation>Fehler beim Speichern der Projektdatei, Einzelheiten in der Protokolldatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Specify Hygrion project file</source>
        <translation>Hygrion-Projektdatei angeben</translation>
    </message>
    <message>
        <source>Hygrion project files (*.h6p);;All files (*.*)</source>
        <translation>Hygrion-Projektdateien (*.h6p);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Please enter a valid file name!</source>
        <translation>Bitte einen gültigen Dateinamen eingeben!</translation>
    </message>
    <message>
        <source>Save project before closing</source>
        <translation>Projekt vor dem Schließen speichern</translation>
    </message>
    <message>
        <source>Would you like to save the project before closing it?</source>
        <translation>Möchten Sie das Projekt vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>HyrSettings</name>
    <message>
        <source>State variable or related quantity</source>
        <translation>Zustandsgröße oder verwandte Größe</translation>
    </message>
    <message>
        <source>Flux between elements</source>
        <translation>Fluss zwischen Elementen</translation>
    </message>
    <message>
        <source>Boundary flux</source>
        <translation>Randfluss</translation>
    </message>
    <message>
        <source>Element-based source/sink</source>
        <translation>Elementbezogene Quelle/Senke</translation>
    </message>
</context>
<context>
    <name>HyrWelcomeScreen</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Create project...</source>
        <translation>Projekt erstellen...</translation>
    </message>
    <message>
        <source>Open project...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Import Hygrion 5 project...</source>
        <translation>Hygrion-5-Projekt importieren...</translation>
    </message>
    <message>
        <source>Recently opened projects</source>
        <translation>Zuletzt geöffnete Projekte</translation>
    </message>
    <message>
        <source>Examples/Validation cases</source>
        <translation>Beispiele/Validierungsfälle</translation>
    </message>
    <message>
        <source>Project templates</source>
        <translation>Projektvorlagen</translation>
    </message>
    <message>
        <source>Retrieving news content from </source>
        <translation>Neuigkeiten werden geladen von </translation>
    </message>
    <message>
        <source>unable to download news content from </source>
        <translation>Neuigkeiten konnten nicht geladen werden von </translation>
    </message>
    <message>
        <source>&lt;i&gt;Created: %1, Last modified: %2&lt;/i&gt;&lt;br&gt;%3</source>
        <translation>&lt;i&gt;Erstellt: %1, zuletzt geändert: %2&lt;/i&gt;&lt;br&gt;%3</translation>
    </message>
    <message>
        <source>&lt;i&gt;&lt;font color=&quot;#800000&quot;&gt;Project not accessible&lt;/font&gt;&lt;/i&gt; &lt;a href=&quot;h6remove:%1&quot;&gt;Remove %2&lt;/a&gt;</source>
        <translation>&lt;i&gt;&lt;font color=&quot;#800000&quot;&gt;Projekt nicht erreichbar&lt;/font&gt;&lt;/i&gt; &lt;a href=&quot;h6remove:%1&quot;&gt;%2 entfernen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;&lt;font style=&quot;color:#a02020&quot;&gt;An update is available!&lt;/font&gt;&lt;/h1&gt;&lt;p&gt;</source>
        <translation>&lt;h1&gt;&lt;font style=&quot;color:#a02020&quot;&gt;Ein Update ist verfügbar!&lt;/font&gt;&lt;/h1&gt;&lt;p&gt;</translation>
    </message>
    <message>
        <source>Current version: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;</source>
        <translation>Aktuelle Version: &lt;b&gt;%1&lt;/b&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>New Version: &lt;b&gt;&lt;font style=&quot;color:#800000&quot;&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;update:&quot;&gt;Download update&lt;/a&gt;</source>
        <translation>Neue Version: &lt;b&gt;&lt;font style=&quot;color:#800000&quot;&gt;%1&lt;/font&gt;&lt;/b&gt;&lt;/p&gt;&lt;p&gt;&lt;a href=&quot;update:&quot;&gt;Update herunterladen&lt;/a&gt;</translation>
    </message>
</context>
</TS>
