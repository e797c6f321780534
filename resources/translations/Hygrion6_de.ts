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
        <source>Reload project &apos;%1&apos;</source>
        <translation>Projekt &apos;%1&apos; neu laden</translation>
    </message>
    <message>
        <source>Log file</source>
        <translation>Logdatei</translation>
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
    <name>HyrMessageHandler</name>
    <message>
        <source>Reading material file &apos;%1&apos;.</source>
        <translation>Materialdatei &apos;%1&apos; wird gelesen.</translation>
    </message>
    <message>
        <source>Preparing material &apos;%1&apos; ID: %2 for calculation.</source>
        <translation>Material &apos;%1&apos; (ID %2) wird für die Berechnung vorbereitet.</translation>
    </message>
    <message>
        <source>Cannot open file: &apos;%1&apos;</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Removed unused definitions from project</source>
        <translation>Unbenutzte Definitionen aus dem Projekt entfernt</translation>
    </message>
    <message>
        <source>%1 materials (of %2) used:</source>
        <translation>%1 Materialien (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 interface definitions (of %2) used:</source>
        <translation>%1 Oberflächen (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 initial conditions (of %2) used:</source>
        <translation>%1 Anfangsbedingungen (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 field conditions (of %2) used:</source>
        <translation>%1 Feldbedingungen (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 contact conditions (of %2) used:</source>
        <translation>%1 Kontaktbedingungen (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 boundary conditions (of %2) used:</source>
        <translation>%1 Randbedingungen (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 climate conditions (of %2) used:</source>
        <translation>%1 Klimabedingungen (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 output file definition (of %2) used:</source>
        <translation>%1 Ausgabedateien (von %2) verwendet:</translation>
    </message>
    <message>
        <source>%1 output grids (of %2) used:</source>
        <translation>%1 Ausgabegitter (von %2) verwendet:</translation>
    </message>
</context>
<context>
    <name>QtVela::HelpPage</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>No program could be started to show the help page &apos;%1&apos;.</source>
        <translation>Es ließ sich kein Programm starten, das die Hilfeseite &apos;%1&apos; zeigt.</translation>
    </message>
</context>
<context>
    <name>QtVela::Website</name>
    <message>
        <source>Website error!</source>
        <translation>Fehler beim Öffnen der Webseite!</translation>
    </message>
    <message>
        <source>Cannot open website &apos;%1&apos;</source>
        <translation>Die Webseite &apos;%1&apos; kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>HyrMainWindow</name>
    <message>
        <source>Cannot write FMU &apos;%1&apos;: %2</source>
        <translation>Die FMU &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Project package &apos;%1&apos; is not opened: it would replace files in &apos;%2&apos; and there is no window to ask in: %3</source>
        <translation>Das Projektpaket &apos;%1&apos; wird nicht geöffnet: es würde Dateien in &apos;%2&apos; ersetzen, und es gibt kein Fenster für die Rückfrage: %3</translation>
    </message>
    <message>
        <source>Error reading quantities.txt.</source>
        <translation>Fehler beim Lesen von quantities.txt.</translation>
    </message>
    <message>
        <source>Waiting for worker thread to finish.</source>
        <translation>Warten, bis die Hintergrundaufgabe beendet ist.</translation>
    </message>
    <message>
        <source>The project check failed.</source>
        <translation>Die Projektprüfung ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The project check failed: %1</source>
        <translation>Die Projektprüfung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The project check failed with an error of unknown type.</source>
        <translation>Die Projektprüfung ist mit einem Fehler unbekannter Art fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Language file &apos;%1&apos; missing.</source>
        <translation>Die Sprachdatei &apos;%1&apos; fehlt.</translation>
    </message>
    <message>
        <source>Last read time &apos;%1&apos;, last modified &apos;%2&apos;, asking for update.</source>
        <translation>Zuletzt gelesen &apos;%1&apos;, zuletzt geändert &apos;%2&apos;, Rückfrage zum Neuladen.</translation>
    </message>
    <message>
        <source>New last read time &apos;%1&apos;.</source>
        <translation>Neuer Lesezeitpunkt &apos;%1&apos;.</translation>
    </message>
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
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Import error</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Please enter a valid file name!</source>
        <translation>Bitte geben Sie einen gültigen Dateinamen ein!</translation>
    </message>
    <message>
        <source>Cannot copy file &apos;%1&apos; --&gt; &apos;%2&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht nach &apos;%2&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos;.</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot open/access referenced material file &apos;%1&apos; [%2].</source>
        <translation>Die referenzierte Materialdatei &apos;%1&apos; [%2] kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Cannot open/access referenced salt database &apos;%1&apos; [%2].</source>
        <translation>Die referenzierte Salzdatenbank &apos;%1&apos; [%2] kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The salt database and a material file of the project are both named &apos;%1&apos;.</source>
        <translation>Die Salzdatenbank und eine Materialdatei des Projekts heißen beide &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Duplicate material file &apos;%1&apos; referenced in project.</source>
        <translation>Das Projekt referenziert verschiedene Materialdateien mit dem Namen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open/access referenced climate data file &apos;%1&apos; [%2].</source>
        <translation>Die referenzierte Klimadatendatei &apos;%1&apos; [%2] kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Duplicate climate data file &apos;%1&apos; referenced in project.</source>
        <translation>Das Projekt referenziert verschiedene Klimadatendateien mit dem Namen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open/access referenced climate data container &apos;%1&apos; [%2].</source>
        <translation>Der referenzierte Klimadatencontainer &apos;%1&apos; [%2] kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Error processing copied project file.</source>
        <translation>Fehler beim Verarbeiten der kopierten Projektdatei.</translation>
    </message>
    <message>
        <source>Cannot write exported project file &apos;%1&apos;.</source>
        <translation>Die exportierte Projektdatei &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export directory &apos;%1&apos; exists already. Overwrite?</source>
        <translation>Das Exportverzeichnis &apos;%1&apos; existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Export directory cannot be removed (are files within directory still being used?). Please remove directory manually and try again!</source>
        <translation>Das Exportverzeichnis kann nicht gelöscht werden (werden Dateien darin noch benutzt?). Bitte löschen Sie das Verzeichnis von Hand und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>Cannot create project package &apos;%1&apos;.</source>
        <translation>Das Projektpaket &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Specify HYGRION project package file</source>
        <translation>HYGRION-Projektpaketdatei festlegen</translation>
    </message>
    <message>
        <source>HYGRION project packages (*.h6pp);;All files (*.*)</source>
        <translation>HYGRION-Projektpakete (*.h6pp);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Export project package</source>
        <translation>Projektpaket exportieren</translation>
    </message>
    <message>
        <source>Export of project package &apos;%1&apos; complete.</source>
        <translation>Der Export des Projektpakets &apos;%1&apos; ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Error creating directory</source>
        <translation>Fehler beim Anlegen des Verzeichnisses</translation>
    </message>
    <message>
        <source>Cannot create/access template project directory &apos;%1&apos;.</source>
        <translation>Das Verzeichnis der Projektvorlagen &apos;%1&apos; kann nicht angelegt oder geöffnet werden.</translation>
    </message>
    <message>
        <source>Enter file name</source>
        <translation>Dateiname eingeben</translation>
    </message>
    <message>
        <source>File name for project template</source>
        <translation>Dateiname der Projektvorlage</translation>
    </message>
    <message>
        <source>Error creating project package</source>
        <translation>Fehler beim Erstellen des Projektpakets</translation>
    </message>
    <message>
        <source>Cannot extract project package &apos;%1&apos;.</source>
        <translation>Das Projektpaket &apos;%1&apos; kann nicht entpackt werden.</translation>
    </message>
    <message>
        <source>Project package &apos;%1&apos; does not contain a HYGRION 5 project file (hpj file).</source>
        <translation>Das Projektpaket &apos;%1&apos; enthält keine HYGRION-5-Projektdatei (hpj-Datei).</translation>
    </message>
    <message>
        <source>Project package does not contain a HYGRION project file (h6p file).</source>
        <translation>Das Projektpaket enthält keine HYGRION-Projektdatei (h6p-Datei).</translation>
    </message>
    <message>
        <source>Specify HYGRION project file</source>
        <translation>HYGRION-Projektdatei festlegen</translation>
    </message>
    <message>
        <source>HYGRION project files (*.h6p);;All files (*.*)</source>
        <translation>HYGRION-Projektdateien (*.h6p);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Select target directory to extract project package into</source>
        <translation>Zielverzeichnis zum Entpacken des Projektpakets auswählen</translation>
    </message>
    <message>
        <source>Cannot rename project file to target file (invalid file name?).</source>
        <translation>Die Projektdatei kann nicht in die Zieldatei umbenannt werden (ungültiger Dateiname?).</translation>
    </message>
    <message>
        <source>Entry &apos;%1&apos; is refused: %2.</source>
        <translation>Der Eintrag &apos;%1&apos; wird abgelehnt: %2.</translation>
    </message>
    <message>
        <source>Entry &apos;%1&apos; is damaged.</source>
        <translation>Der Eintrag &apos;%1&apos; ist beschädigt.</translation>
    </message>
    <message>
        <source>Entry &apos;%1&apos; cannot be written: %2.</source>
        <translation>Der Eintrag &apos;%1&apos; kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>the name is empty or invalid</source>
        <translation>der Name ist leer oder ungültig</translation>
    </message>
    <message>
        <source>the path is absolute</source>
        <translation>der Pfad ist absolut</translation>
    </message>
    <message>
        <source>the path leads out of the package with &apos;..&apos;</source>
        <translation>der Pfad führt mit &apos;..&apos; aus dem Paket heraus</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>er ist eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>it is encrypted</source>
        <translation>er ist verschlüsselt</translation>
    </message>
    <message>
        <source>it appears twice</source>
        <translation>er kommt zweimal vor</translation>
    </message>
    <message>
        <source>it is used both as file and as folder</source>
        <translation>er wird als Datei und als Ordner verwendet</translation>
    </message>
    <message>
        <source>a file or link of that name exists in the target folder</source>
        <translation>im Zielordner gibt es eine Datei oder Verknüpfung dieses Namens</translation>
    </message>
    <message>
        <source>a folder of that name exists in the target folder</source>
        <translation>im Zielordner gibt es einen Ordner dieses Namens</translation>
    </message>
    <message>
        <source>The file is no zip archive or cannot be read.</source>
        <translation>Die Datei ist kein Zip-Archiv oder kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The package contains no files.</source>
        <translation>Das Paket enthält keine Dateien.</translation>
    </message>
    <message>
        <source>Invalid folder name &apos;%1&apos;.</source>
        <translation>Ungültiger Ordnername &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The target &apos;%1&apos; is no folder.</source>
        <translation>Das Ziel &apos;%1&apos; ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot create a temporary folder in &apos;%1&apos;: %2.</source>
        <translation>In &apos;%1&apos; kann kein temporärer Ordner angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot replace the file &apos;%1&apos;: %2.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht ersetzt werden: %2.</translation>
    </message>
    <message>
        <source>Cannot move the file &apos;%1&apos; into place: %2.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht an ihren Platz verschoben werden: %2.</translation>
    </message>
    <message>
        <source>Cannot add &apos;%1&apos; to the archive.</source>
        <translation>&apos;%1&apos; kann nicht in das Archiv aufgenommen werden.</translation>
    </message>
    <message>
        <source>Cannot read &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2.</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Symbolic links cannot be packed: &apos;%1&apos;.</source>
        <translation>Symbolische Verknüpfungen können nicht gepackt werden: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Special files cannot be packed: &apos;%1&apos;.</source>
        <translation>Spezialdateien können nicht gepackt werden: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; does not exist.</source>
        <translation>Der Ordner &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos;: %2.</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>a file of that name exists in the target folder</source>
        <translation>im Zielordner gibt es eine Datei dieses Namens</translation>
    </message>
    <message>
        <source>Invalid file name &apos;%1&apos;.</source>
        <translation>Ungültiger Dateiname &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package holds a folder &apos;%1&apos;.</source>
        <translation>Das Paket enthält einen Ordner &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>A folder &apos;%1&apos; exists in the target folder.</source>
        <translation>Im Zielordner gibt es einen Ordner &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Entry &apos;%1&apos; is refused: its name begins with &apos;.&apos; and would be hidden.</source>
        <translation>Der Eintrag &apos;%1&apos; wird abgelehnt: sein Name beginnt mit &apos;.&apos; und wäre versteckt.</translation>
    </message>
    <message>
        <source>Replace existing files?</source>
        <translation>Vorhandene Dateien ersetzen?</translation>
    </message>
    <message>
        <source>The project package &apos;%1&apos; holds files that exist in &apos;%2&apos; already:

%3

Replace these files with those of the package?</source>
        <translation>Das Projektpaket &apos;%1&apos; enthält Dateien, die es in &apos;%2&apos; bereits gibt:

%3

Sollen diese Dateien durch die des Pakets ersetzt werden?</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>%1 → %2 (ID %3)</source>
        <translation>%1 → %2 (ID %3)</translation>
    </message>
    <message>
        <source>%1 (removed without replacement)</source>
        <translation>%1 (ohne Ersatz entfernt)</translation>
    </message>
    <message>
        <source>%1 (replacement ID %2 not found)</source>
        <translation>%1 (Ersatz-ID %2 nicht gefunden)</translation>
    </message>
    <message>
        <source>This project uses deprecated material data sets.

%1</source>
        <translation>Dieses Projekt verwendet veraltete Materialdatensätze.

%1</translation>
    </message>
    <message>
        <source>Deprecated materials used</source>
        <translation>Veraltete Materialien verwendet</translation>
    </message>
    <message>
        <source>Replace all available materials now?</source>
        <translation>Alle verfügbaren Materialien jetzt ersetzen?</translation>
    </message>
    <message>
        <source>Replaced deprecated materials</source>
        <translation>Veraltete Materialien ersetzt</translation>
    </message>
    <message>
        <source>Material replacement</source>
        <translation>Materialersatz</translation>
    </message>
    <message>
        <source>No replacement material is available for &apos;%1&apos;.</source>
        <translation>Für &apos;%1&apos; ist kein Ersatzmaterial verfügbar.</translation>
    </message>
    <message>
        <source>Replaced deprecated material</source>
        <translation>Veraltetes Material ersetzt</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Import HYGRION 5 project</source>
        <translation>HYGRION-5-Projekt importieren</translation>
    </message>
    <message>
        <source>HYGRION 5 project files and packages (*.hpj *.hpk)</source>
        <translation>HYGRION-5-Projektdateien und -pakete (*.hpj *.hpk)</translation>
    </message>
    <message>
        <source>Target directory &apos;%1&apos; exists already. Please remove this directory first before attempting conversion.</source>
        <translation>Das Zielverzeichnis &apos;%1&apos; existiert bereits. Bitte entfernen Sie dieses Verzeichnis vor der Konvertierung.</translation>
    </message>
    <message>
        <source>Import VESK project</source>
        <translation>VESK-Projekt importieren</translation>
    </message>
    <message>
        <source>VESK project files (*.v2p);;All files (*.*)</source>
        <translation>VESK-Projektdateien (*.v2p);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Import Varnak project</source>
        <translation>Varnak-Projekt importieren</translation>
    </message>
    <message>
        <source>Varnak project files (*.rmxml *.xml);;All files (*.*)</source>
        <translation>Varnak-Projektdateien (*.rmxml *.xml);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Input data report</source>
        <translation>Bericht der Eingabedaten</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Sketch settings</source>
        <translation>Skizzeneinstellungen</translation>
    </message>
    <message>
        <source>Assessment report</source>
        <translation>Bewertungsbericht</translation>
    </message>
    <message>
        <source>Output data</source>
        <translation>Ausgabedaten</translation>
    </message>
    <message>
        <source>Assessment settings</source>
        <translation>Bewertungseinstellungen</translation>
    </message>
    <message>
        <source>Setup external tool</source>
        <translation>Externes Programm einrichten</translation>
    </message>
    <message>
        <source>Please select first the path to the external post processing in the preferences dialog!</source>
        <translation>Bitte wählen Sie zuerst im Einstellungsdialog den Pfad zum externen Postprocessing!</translation>
    </message>
    <message>
        <source>Error running Plotwise</source>
        <translation>Fehler beim Ausführen von Plotwise</translation>
    </message>
    <message>
        <source>Could not start executable &apos;%1&apos;.</source>
        <translation>Das Programm &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Plotwise session files</source>
        <translation>Plotwise-Sitzungsdateien</translation>
    </message>
    <message>
        <source>Process already running.</source>
        <translation>Der Prozess läuft bereits.</translation>
    </message>
    <message>
        <source>Cannot write the session file &apos;%1&apos;.</source>
        <translation>Die Sitzungsdatei &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Please select first the path to the external climate editor in the preferences dialog!</source>
        <translation>Bitte wählen Sie zuerst im Einstellungsdialog den Pfad zum externen Klimaeditor!</translation>
    </message>
    <message>
        <source>Error starting external application</source>
        <translation>Fehler beim Starten eines externen Programms</translation>
    </message>
    <message>
        <source>Climate editor &apos;%1&apos; could not be started.</source>
        <translation>Der Klimaeditor &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>3D export</source>
        <translation>3D-Export</translation>
    </message>
    <message>
        <source>3D export is only possible for 3D structures</source>
        <translation>Der 3D-Export ist nur für 3D-Konstruktionen möglich</translation>
    </message>
    <message>
        <source>X3D file (*.x3d)</source>
        <translation>X3D-Datei (*.x3d)</translation>
    </message>
    <message>
        <source>Select 3D geometry file</source>
        <translation>3D-Geometriedatei auswählen</translation>
    </message>
    <message>
        <source>glTF file (*.gltf)</source>
        <translation>glTF-Datei (*.gltf)</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Cannot write export file</source>
        <translation>Exportdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1

%2</source>
        <translation>%1

%2</translation>
    </message>
    <message>
        <source>Error while 3D export</source>
        <translation>Fehler beim 3D-Export</translation>
    </message>
    <message>
        <source>Export Functional Mock-up Unit...</source>
        <translation>Functional Mock-up Unit exportieren...</translation>
    </message>
    <message>
        <source>FMU Export Error</source>
        <translation>Fehler beim FMU-Export</translation>
    </message>
    <message>
        <source>Error while exporting project to FMU directory.</source>
        <translation>Fehler beim Exportieren des Projekts in das FMU-Verzeichnis.</translation>
    </message>
    <message>
        <source>Error while assembling the FMU: %1</source>
        <translation>Fehler beim Zusammenstellen der FMU: %1</translation>
    </message>
    <message>
        <source>The project cannot be exported as an FMU:

%1

&quot;Check project&quot; reports this with advice.</source>
        <translation>Das Projekt kann nicht als FMU exportiert werden:

%1

„Projekt prüfen“ meldet dies mit Empfehlungen.</translation>
    </message>
    <message>
        <source>The project cannot be exported as an FMU:

%1</source>
        <translation>Das Projekt kann nicht als FMU exportiert werden:

%1</translation>
    </message>
    <message>
        <source>Cannot create a working directory in &apos;%1&apos;.</source>
        <translation>In &apos;%1&apos; kann kein Arbeitsverzeichnis angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot create the directory &apos;%1&apos;.</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot rename the project file &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Die Projektdatei &apos;%1&apos; kann nicht in &apos;%2&apos; umbenannt werden.</translation>
    </message>
    <message>
        <source>Cannot read the model description template &apos;%1&apos;.</source>
        <translation>Die Vorlage der Modellbeschreibung &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot write the model description &apos;%1&apos;.</source>
        <translation>Die Modellbeschreibung &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot copy the preview image &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Das Vorschaubild &apos;%1&apos; kann nicht nach &apos;%2&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot copy the library &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Die Bibliothek &apos;%1&apos; kann nicht nach &apos;%2&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Error copying HYGRION FMI library &apos;%1&apos; into FMU directory structure (file missing?).</source>
        <translation>Fehler beim Kopieren der HYGRION-FMI-Bibliothek &apos;%1&apos; in die Verzeichnisstruktur der FMU (fehlt die Datei?).</translation>
    </message>
    <message>
        <source>Error compressing the FMU archive (maybe invalid target path or invalid characters used?).</source>
        <translation>Fehler beim Komprimieren des FMU-Archivs (vielleicht ein ungültiger Zielpfad oder ungültige Zeichen?).</translation>
    </message>
    <message>
        <source>FMU Export complete</source>
        <translation>FMU-Export abgeschlossen</translation>
    </message>
    <message>
        <source>FMU &apos;%1&apos; created.</source>
        <translation>Die FMU &apos;%1&apos; wurde erstellt.</translation>
    </message>
    <message>
        <source>Summation flux for energy balance equation</source>
        <translation>Summenstrom der Energiebilanzgleichung</translation>
    </message>
    <message>
        <source>Summation flux for moisture balance equation</source>
        <translation>Summenstrom der Feuchtebilanzgleichung</translation>
    </message>
    <message>
        <source>Remove unused definitions</source>
        <translation>Unbenutzte Definitionen entfernen</translation>
    </message>
    <message>
        <source>The unused definitions cannot be removed, the project is left as it is:
%1</source>
        <translation>Die unbenutzten Definitionen können nicht entfernt werden, das Projekt bleibt, wie es ist:
%1</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>3D preview</source>
        <translation>3D-Vorschau</translation>
    </message>
    <message>
        <source>Reload project</source>
        <translation>Projekt neu laden</translation>
    </message>
    <message>
        <source>&amp;Application language</source>
        <translation>&amp;Sprache der Anwendung</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Export project package...</source>
        <translation>Projektpaket &amp;exportieren...</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Recent &amp;projects</source>
        <translation>Zuletzt geöffnete &amp;Projekte</translation>
    </message>
    <message>
        <source>&amp;Open project in text editor</source>
        <translation>Projekt im Texteditor ö&amp;ffnen</translation>
    </message>
    <message>
        <source>F2</source>
        <translation>F2</translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation>Über &amp;Qt...</translation>
    </message>
    <message>
        <source>&amp;About Hygrion...</source>
        <translation>Ü&amp;ber Hygrion...</translation>
    </message>
    <message>
        <source>2D Construction Dialog...</source>
        <translation>2D-Konstruktionsdialog...</translation>
    </message>
    <message>
        <source>&amp;Import Hygrion 5 project...</source>
        <translation>Hygrion-5-Projekt &amp;importieren...</translation>
    </message>
    <message>
        <source>Import &amp;VESK project...</source>
        <translation>&amp;VESK-Projekt importieren...</translation>
    </message>
    <message>
        <source>Import &amp;Varnak project...</source>
        <translation>V&amp;arnak-Projekt importieren...</translation>
    </message>
    <message>
        <source>&amp;Simulation view</source>
        <translation>&amp;Simulationsansicht</translation>
    </message>
    <message>
        <source>F7</source>
        <translation>F7</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Reload project</source>
        <translation>Projekt neu &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Toggle visibility of all assignment windows</source>
        <translation>Sichtbarkeit aller Zuweisungsfenster &amp;umschalten</translation>
    </message>
    <message>
        <source>&amp;Clean project</source>
        <translation>Projekt &amp;bereinigen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Create variant...</source>
        <translation>&amp;Variante anlegen...</translation>
    </message>
    <message>
        <source>&amp;View constants and built-in definitions...</source>
        <translation>&amp;Konstanten und eingebaute Definitionen anzeigen...</translation>
    </message>
    <message>
        <source>3D &amp;preview...</source>
        <translation>3D-&amp;Vorschau...</translation>
    </message>
    <message>
        <source>&amp;Location and project description</source>
        <translation>&amp;Standort und Projektbeschreibung</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>&amp;Construction editor</source>
        <translation>&amp;Konstruktionseditor</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>External post-processing...</source>
        <translation>Externe Auswertung...</translation>
    </message>
    <message>
        <source>Check for updates...</source>
        <translation>Nach Aktualisierungen suchen...</translation>
    </message>
    <message>
        <source>Feature request or bug report...</source>
        <translation>Funktionswunsch oder Fehlerbericht...</translation>
    </message>
    <message>
        <source>Post a feature request or submit a bug report.</source>
        <translation>Einen Funktionswunsch einreichen oder einen Fehler melden.</translation>
    </message>
    <message>
        <source>Run simulation...</source>
        <translation>Simulation starten...</translation>
    </message>
    <message>
        <source>Starts the simulation...</source>
        <translation>Startet die Simulation...</translation>
    </message>
    <message>
        <source>F9</source>
        <translation>F9</translation>
    </message>
    <message>
        <source>&amp;View material database</source>
        <translation>&amp;Materialdatenbank anzeigen</translation>
    </message>
    <message>
        <source>Visit discussion forum...</source>
        <translation>Diskussionsforum besuchen...</translation>
    </message>
    <message>
        <source>Save as &amp;template...</source>
        <translation>Als &amp;Vorlage speichern...</translation>
    </message>
    <message>
        <source>Saves the current project as template for new projects.</source>
        <translation>Speichert das aktuelle Projekt als Vorlage für neue Projekte.</translation>
    </message>
    <message>
        <source>External Climate Editor...</source>
        <translation>Externer Klimaeditor...</translation>
    </message>
    <message>
        <source>External climate editor (MTEOEditor)</source>
        <translation>Externer Klimaeditor (MTEOEditor)</translation>
    </message>
    <message>
        <source>Go to project directory...</source>
        <translation>Zum Projektverzeichnis...</translation>
    </message>
    <message>
        <source>Opens file manager with path to project file.</source>
        <translation>Öffnet den Dateimanager mit dem Pfad der Projektdatei.</translation>
    </message>
    <message>
        <source>F8</source>
        <translation>F8</translation>
    </message>
    <message>
        <source>Assessment Report</source>
        <translation>Bewertungsbericht</translation>
    </message>
    <message>
        <source>Show the report with the assessments currently available.</source>
        <translation>Zeigt den Bericht mit den derzeit verfügbaren Bewertungen.</translation>
    </message>
    <message>
        <source>Settings for standard (not assignable) assessments</source>
        <translation>Einstellungen der Standardbewertungen (nicht zuweisbar)</translation>
    </message>
    <message>
        <source>Visit tutorial site</source>
        <translation>Tutorial-Seite besuchen</translation>
    </message>
    <message>
        <source>Export 3D</source>
        <translation>3D exportieren</translation>
    </message>
    <message>
        <source>Input Data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Input Data for 1D and 2D</source>
        <translation>Eingabedaten für 1D und 2D</translation>
    </message>
    <message>
        <source>Show logfile</source>
        <translation>Protokolldatei anzeigen</translation>
    </message>
    <message>
        <source>Shows the current logfile</source>
        <translation>Zeigt die aktuelle Protokolldatei</translation>
    </message>
    <message>
        <source>Surfaces/Boundaries</source>
        <translation>Oberflächen/Ränder</translation>
    </message>
    <message>
        <source>Climate Conditions</source>
        <translation>Klimabedingungen</translation>
    </message>
    <message>
        <source>Boundary Conditions</source>
        <translation>Randbedingungen</translation>
    </message>
    <message>
        <source>Initial Conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>Resistances/Contact Conditions</source>
        <translation>Widerstände/Kontaktbedingungen</translation>
    </message>
    <message>
        <source>Sources/Sinks</source>
        <translation>Quellen/Senken</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <source>Output Files</source>
        <translation>Ausgabedateien</translation>
    </message>
    <message>
        <source>Output Grids</source>
        <translation>Ausgabegitter</translation>
    </message>
    <message>
        <source>Please wait while material database is being read.</source>
        <translation>Bitte warten, die Materialdatenbank wird gelesen.</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>3D preview is only possible for 3D structures</source>
        <translation>Eine 3D-Vorschau ist nur für 3D-Konstruktionen möglich</translation>
    </message>
    <message>
        <source>Error while creating 3D preview</source>
        <translation>Fehler beim Erzeugen der 3D-Vorschau</translation>
    </message>
    <message>
        <source>About Qt...</source>
        <translation>Über Qt...</translation>
    </message>
    <message>
        <source>Project Data Upgrade</source>
        <translation>Aktualisierung der Projektdaten</translation>
    </message>
    <message>
        <source>One or more output assignments reference a single element. Such outputs can be converted to coordinate assignments, which makes grid generation much easier. Convert these assignments to coordinate assignments?</source>
        <translation>Eine oder mehrere Ausgabezuweisungen verweisen auf ein einzelnes Element. Solche Ausgaben können in Koordinatenzuweisungen umgewandelt werden, was die Gittererzeugung sehr erleichtert. Diese Zuweisungen in Koordinatenzuweisungen umwandeln?</translation>
    </message>
    <message>
        <source>Modified assignments</source>
        <translation>Geänderte Zuweisungen</translation>
    </message>
    <message>
        <source>Languange changed</source>
        <translation>Sprache geändert</translation>
    </message>
    <message>
        <source>Please restart the software to activate the new language!</source>
        <translation>Bitte starten Sie das Programm neu, um die neue Sprache zu aktivieren!</translation>
    </message>
    <message>
        <source>Reload project file</source>
        <translation>Projektdatei neu laden</translation>
    </message>
    <message>
        <source>The project file has been modified by an external application. When reloading this project file all unsaved changes will be lost. Reload modified project file?</source>
        <translation>Die Projektdatei wurde von einem anderen Programm geändert. Beim Neuladen dieser Projektdatei gehen alle nicht gespeicherten Änderungen verloren. Geänderte Projektdatei neu laden?</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be found or does not exist.</source>
        <translation>Die Datei &apos;%1&apos; wurde nicht gefunden oder existiert nicht.</translation>
    </message>
    <message>
        <source>The project has not yet been saved.</source>
        <translation>Das Projekt wurde noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>The project has been modified. Discard those changes?</source>
        <translation>Das Projekt wurde geändert. Diese Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Please save the project file first!</source>
        <translation>Bitte speichern Sie zuerst die Projektdatei!</translation>
    </message>
    <message>
        <source>Removed unused definitions</source>
        <translation>Unbenutzte Definitionen entfernt</translation>
    </message>
    <message>
        <source>Select directory to copy example project into</source>
        <translation>Verzeichnis wählen, in das das Beispielprojekt kopiert wird</translation>
    </message>
    <message>
        <source>Cannot copy the example into its own folder.</source>
        <translation>Das Beispiel kann nicht in seinen eigenen Ordner kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot copy example, maybe missing permissions?</source>
        <translation>Das Beispiel kann nicht kopiert werden, fehlen Zugriffsrechte?</translation>
    </message>
    <message>
        <source>Project file must be saved</source>
        <translation>Die Projektdatei muss gespeichert sein</translation>
    </message>
    <message>
        <source>Before creating a variant, you need to save this project.</source>
        <translation>Bevor Sie eine Variante anlegen, müssen Sie dieses Projekt speichern.</translation>
    </message>
    <message>
        <source>Help contents</source>
        <translation>Inhalt der Hilfe</translation>
    </message>
    <message>
        <source>F1 opens the help page of the view or dialog in focus.</source>
        <translation>F1 öffnet die Hilfeseite der Ansicht oder des Dialogs im Fokus.</translation>
    </message>
</context>
<context>
    <name>HyrMaterialCheckDialog</name>
    <message>
        <source>Project check</source>
        <translation>Projektprüfung</translation>
    </message>
    <message>
        <source>Show warnings</source>
        <translation>Warnungen anzeigen</translation>
    </message>
    <message>
        <source>No material check results.</source>
        <translation>Keine Ergebnisse der Materialprüfung.</translation>
    </message>
    <message>
        <source>Project objects and findings</source>
        <translation>Projektobjekte und Befunde</translation>
    </message>
    <message>
        <source>Edit material</source>
        <translation>Material bearbeiten</translation>
    </message>
    <message>
        <source>Open help</source>
        <translation>Hilfe öffnen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Oberflächen</translation>
    </message>
    <message>
        <source>Boundary conditions</source>
        <translation>Randbedingungen</translation>
    </message>
    <message>
        <source>Field conditions</source>
        <translation>Feldbedingungen</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Assignments</source>
        <translation>Zuweisungen</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Solver</source>
        <translation>Löser</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Pipe connections</source>
        <translation>Rohrverbindungen</translation>
    </message>
    <message>
        <source>Contact conditions</source>
        <translation>Kontaktbedingungen</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Possible consequence</source>
        <translation>Mögliche Folge</translation>
    </message>
    <message>
        <source>Recommendation</source>
        <translation>Empfehlung</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>The project check was completed without errors or warnings.</source>
        <translation>Die Projektprüfung wurde ohne Fehler oder Warnungen abgeschlossen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No errors are visible. Warnings exist and can be shown by enabling &apos;Show warnings&apos;.</source>
        <translation>Es sind keine Fehler sichtbar. Es gibt Warnungen, die mit „Warnungen anzeigen“ eingeblendet werden können.</translation>
    </message>
    <message>
        <source>Hygrion project check results</source>
        <translation>Ergebnisse der Hygrion-Projektprüfung</translation>
    </message>
    <message>
        <source>Export project check results</source>
        <translation>Ergebnisse der Projektprüfung exportieren</translation>
    </message>
    <message>
        <source>Markdown files</source>
        <translation>Markdown-Dateien</translation>
    </message>
    <message>
        <source>project-check-results.md</source>
        <translation>projektpruefung-ergebnisse.md</translation>
    </message>
    <message>
        <source>Markdown files (*.md);;Text files (*.txt);;All files (*)</source>
        <translation>Markdown-Dateien (*.md);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; exists already. Overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>The project check results could not be written to &apos;%1&apos;.</source>
        <translation>Die Ergebnisse der Projektprüfung konnten nicht nach &apos;%1&apos; geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>HyrMaterialCheckTexts</name>
    <message>
        <source>Simulation period</source>
        <translation>Simulationszeitraum</translation>
    </message>
    <message>
        <source>Model settings</source>
        <translation>Modelleinstellungen</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definitionen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Change the setting or value that the message names.</source>
        <translation>Ändern Sie die Einstellung oder den Wert, den die Meldung nennt.</translation>
    </message>
    <message>
        <source>The solver refuses the project and does not start; an FMU exported from it could not start either.</source>
        <translation>Der Löser lehnt das Projekt ab und startet nicht; eine daraus exportierte FMU könnte ebenfalls nicht starten.</translation>
    </message>
    <message>
        <source>Assign states and sources to elements or at a coordinate, fluxes to elements or sides, boundary fluxes to sides.</source>
        <translation>Weisen Sie Zustände und Quellen Elementen oder einer Koordinate zu, Flüsse Elementen oder Seiten, Randflüsse Seiten.</translation>
    </message>
    <message>
        <source>The solver refuses the project: it takes the constant value as the condition&apos;s value. In an exported FMU it is the start value of the condition&apos;s input, which no importing tool could set: the FMU export refuses the project.</source>
        <translation>Der Löser lehnt das Projekt ab: Er nimmt den konstanten Wert als Wert der Bedingung. In einer exportierten FMU ist er der Startwert des Eingangs der Bedingung, den kein importierendes Programm setzen könnte: Der FMU-Export lehnt das Projekt ab.</translation>
    </message>
    <message>
        <source>Give the climate condition a constant value within the range, or none (an FMU&apos;s input then starts at its default value, and the solver refuses the project).</source>
        <translation>Geben Sie der Klimabedingung einen konstanten Wert innerhalb des Bereichs oder keinen (der Eingang einer FMU beginnt dann mit seinem Standardwert, und der Löser lehnt das Projekt ab).</translation>
    </message>
    <message>
        <source>HygrionSolver and HygrionSolverUI refuse the project: they take the constant value as the condition&apos;s value. An exported FMU starts the condition&apos;s input at %1 %2, so the FMU export takes the project.</source>
        <translation>HygrionSolver und HygrionSolverUI lehnen das Projekt ab: Sie nehmen den konstanten Wert als Wert der Bedingung. Eine exportierte FMU beginnt den Eingang der Bedingung mit %1 %2, daher nimmt der FMU-Export das Projekt an.</translation>
    </message>
    <message>
        <source>Give the climate condition a constant value to run the project in the solver; an FMU needs none.</source>
        <translation>Geben Sie der Klimabedingung einen konstanten Wert, um das Projekt im Löser zu rechnen; eine FMU braucht keinen.</translation>
    </message>
    <message>
        <source>Project check</source>
        <translation>Projektprüfung</translation>
    </message>
    <message>
        <source>The check could not try the solver&apos;s whole set-up on the project&apos;s files; what only that set-up finds is not reported.</source>
        <translation>Die Prüfung konnte die vollständige Initialisierung des Lösers nicht mit den Dateien des Projekts erproben; was nur diese findet, wird nicht gemeldet.</translation>
    </message>
    <message>
        <source>Set TMPDIR to a writable folder, or free disk space, and check again.</source>
        <translation>Setzen Sie TMPDIR auf einen beschreibbaren Ordner oder schaffen Sie Platz auf dem Datenträger, und prüfen Sie erneut.</translation>
    </message>
    <message>
        <source>The folder &apos;%1&apos; that the project file stores for %2 does not exist.</source>
        <translation>Der Ordner &apos;%1&apos;, den die Projektdatei für %2 speichert, existiert nicht.</translation>
    </message>
    <message>
        <source>The solver uses the built-in database of its own installation instead.</source>
        <translation>Der Löser verwendet stattdessen die mitgelieferte Datenbank seiner eigenen Installation.</translation>
    </message>
    <message>
        <source>Save the project to store the database folders of this installation.</source>
        <translation>Projekt speichern, um die Datenbankordner dieser Installation einzutragen.</translation>
    </message>
    <message>
        <source>The solver cannot find the files in this folder and stops.</source>
        <translation>Der Löser findet die Dateien in diesem Ordner nicht und bricht ab.</translation>
    </message>
    <message>
        <source>Save the project to store the folders of the current settings.</source>
        <translation>Projekt speichern, um die Ordner der aktuellen Einstellungen einzutragen.</translation>
    </message>
    <message>
        <source>The initial time step is invalid.</source>
        <translation>Der Anfangszeitschritt ist ungültig.</translation>
    </message>
    <message>
        <source>The solver cannot initialize the time integration.</source>
        <translation>Der Löser kann die Zeitintegration nicht initialisieren.</translation>
    </message>
    <message>
        <source>Set InitialTimeStep to a finite value greater than or equal to zero.</source>
        <translation>InitialTimeStep auf einen endlichen Wert größer oder gleich null setzen.</translation>
    </message>
    <message>
        <source>The maximum time step must be greater than zero.</source>
        <translation>Der maximale Zeitschritt muss größer als null sein.</translation>
    </message>
    <message>
        <source>The integrator cannot determine a valid upper limit for the time step.</source>
        <translation>Der Integrator kann keine gültige Obergrenze für den Zeitschritt bestimmen.</translation>
    </message>
    <message>
        <source>Set MaxTimeStep to a finite value greater than zero.</source>
        <translation>MaxTimeStep auf einen endlichen Wert größer als null setzen.</translation>
    </message>
    <message>
        <source>The relative solver tolerance must be greater than zero.</source>
        <translation>Die relative Lösertoleranz muss größer als null sein.</translation>
    </message>
    <message>
        <source>The solver cannot initialize the error control.</source>
        <translation>Der Löser kann die Fehlerkontrolle nicht initialisieren.</translation>
    </message>
    <message>
        <source>Set RelTol to a finite value greater than zero.</source>
        <translation>RelTol auf einen endlichen Wert größer als null setzen.</translation>
    </message>
    <message>
        <source>NonLinSolverConvCoeff must be greater than zero.</source>
        <translation>NonLinSolverConvCoeff muss größer als null sein.</translation>
    </message>
    <message>
        <source>The nonlinear solver cannot initialize its convergence criterion.</source>
        <translation>Der nichtlineare Löser kann sein Konvergenzkriterium nicht initialisieren.</translation>
    </message>
    <message>
        <source>Set NonLinSolverConvCoeff to a finite value greater than zero or remove it to use the automatic value.</source>
        <translation>NonLinSolverConvCoeff auf einen endlichen Wert größer als null setzen oder entfernen, um den automatischen Wert zu verwenden.</translation>
    </message>
    <message>
        <source>IterativeSolverConvCoeff must be greater than zero.</source>
        <translation>IterativeSolverConvCoeff muss größer als null sein.</translation>
    </message>
    <message>
        <source>The iterative linear solver cannot initialize its convergence criterion.</source>
        <translation>Der iterative lineare Löser kann sein Konvergenzkriterium nicht initialisieren.</translation>
    </message>
    <message>
        <source>Set IterativeSolverConvCoeff to a finite value greater than zero or remove it to use the automatic value.</source>
        <translation>IterativeSolverConvCoeff auf einen endlichen Wert größer als null setzen oder entfernen, um den automatischen Wert zu verwenden.</translation>
    </message>
    <message>
        <source>MaxKrylovDim must be greater than zero.</source>
        <translation>MaxKrylovDim muss größer als null sein.</translation>
    </message>
    <message>
        <source>The iterative linear solver cannot create a valid Krylov subspace.</source>
        <translation>Der iterative lineare Löser kann keinen gültigen Krylov-Unterraum erzeugen.</translation>
    </message>
    <message>
        <source>Set MaxKrylovDim to a finite value greater than zero.</source>
        <translation>MaxKrylovDim auf einen endlichen Wert größer als null setzen.</translation>
    </message>
    <message>
        <source>MaxOrder must be between 1 and 5 for the CVODE integrator.</source>
        <translation>MaxOrder muss für den CVODE-Integrator zwischen 1 und 5 liegen.</translation>
    </message>
    <message>
        <source>CVODE cannot use the requested maximum method order.</source>
        <translation>CVODE kann die verlangte maximale Verfahrensordnung nicht verwenden.</translation>
    </message>
    <message>
        <source>Set MaxOrder to an integer between 1 and 5 or remove it to use the default value.</source>
        <translation>MaxOrder auf eine ganze Zahl zwischen 1 und 5 setzen oder entfernen, um den Standardwert zu verwenden.</translation>
    </message>
    <message>
        <source>Absolute tolerance &apos;%1&apos; must not be negative or non-finite.</source>
        <translation>Die absolute Toleranz &apos;%1&apos; darf nicht negativ oder unendlich sein.</translation>
    </message>
    <message>
        <source>The corresponding balance equation cannot be initialized reliably.</source>
        <translation>Die zugehörige Bilanzgleichung kann nicht zuverlässig initialisiert werden.</translation>
    </message>
    <message>
        <source>Set the absolute tolerance to a finite value greater than or equal to zero.</source>
        <translation>Die absolute Toleranz auf einen endlichen Wert größer oder gleich null setzen.</translation>
    </message>
    <message>
        <source>The selected time integrator is unknown.</source>
        <translation>Der gewählte Zeitintegrator ist unbekannt.</translation>
    </message>
    <message>
        <source>The solver cannot create the time integrator.</source>
        <translation>Der Löser kann den Zeitintegrator nicht erzeugen.</translation>
    </message>
    <message>
        <source>Select a supported integrator or use automatic selection.</source>
        <translation>Einen unterstützten Integrator oder die automatische Auswahl wählen.</translation>
    </message>
    <message>
        <source>The selected linear equation solver is unknown.</source>
        <translation>Der gewählte Gleichungslöser ist unbekannt.</translation>
    </message>
    <message>
        <source>The solver cannot create the linear equation solver.</source>
        <translation>Der Löser kann den Gleichungslöser nicht erzeugen.</translation>
    </message>
    <message>
        <source>Select a supported linear solver or use automatic selection.</source>
        <translation>Einen unterstützten Gleichungslöser oder die automatische Auswahl wählen.</translation>
    </message>
    <message>
        <source>The selected preconditioner is unknown.</source>
        <translation>Der gewählte Vorkonditionierer ist unbekannt.</translation>
    </message>
    <message>
        <source>The solver cannot create the preconditioner.</source>
        <translation>Der Löser kann den Vorkonditionierer nicht erzeugen.</translation>
    </message>
    <message>
        <source>Select a supported preconditioner or use automatic selection.</source>
        <translation>Einen unterstützten Vorkonditionierer oder die automatische Auswahl wählen.</translation>
    </message>
    <message>
        <source>The BTridiag preconditioner is not supported by the current solver setup.</source>
        <translation>Der Vorkonditionierer BTridiag wird von der aktuellen Lösereinstellung nicht unterstützt.</translation>
    </message>
    <message>
        <source>The solver cannot create the selected preconditioner.</source>
        <translation>Der Löser kann den gewählten Vorkonditionierer nicht erzeugen.</translation>
    </message>
    <message>
        <source>Select ILU, Band, ADI, ADIBoth, ADISparse, None, or automatic selection.</source>
        <translation>ILU, Band, ADI, ADIBoth, ADISparse, None oder die automatische Auswahl wählen.</translation>
    </message>
    <message>
        <source>The Block-Tridiagonal linear equation solver (BTridiag) fits one-dimensional grids only; this grid is two-dimensional (%1 x %2 elements).</source>
        <translation>Der Block-Tridiagonal-Gleichungslöser (BTridiag) eignet sich nur für eindimensionale Gitter; dieses Gitter ist zweidimensional (%1 x %2 Elemente).</translation>
    </message>
    <message>
        <source>The Block-Tridiagonal linear equation solver (BTridiag) fits one-dimensional grids only; this grid is three-dimensional (%1 x %2 x %3 elements).</source>
        <translation>Der Block-Tridiagonal-Gleichungslöser (BTridiag) eignet sich nur für eindimensionale Gitter; dieses Gitter ist dreidimensional (%1 x %2 x %3 Elemente).</translation>
    </message>
    <message>
        <source>The simulation runs, but the solver leaves out the coupling of elements that are not numbered one after the other, and it may take many times longer.</source>
        <translation>Die Simulation läuft, doch der Löser lässt die Kopplung von Elementen aus, die nicht aufeinanderfolgend nummeriert sind, und sie kann ein Vielfaches länger dauern.</translation>
    </message>
    <message>
        <source>Select KLU, GMRES, BiCGStab or Band as linear equation solver, or automatic selection.</source>
        <translation>KLU, GMRES, BiCGStab oder Band als Gleichungslöser oder die automatische Auswahl wählen.</translation>
    </message>
    <message>
        <source>Module parameters could not be initialized: %1</source>
        <translation>Die Modulparameter konnten nicht initialisiert werden: %1</translation>
    </message>
    <message>
        <source>The solver cannot initialize all modules required by this project.</source>
        <translation>Der Löser kann nicht alle Module initialisieren, die dieses Projekt benötigt.</translation>
    </message>
    <message>
        <source>Check the selected balance equation, module replacements, and the parameters of the affected boundary or field conditions.</source>
        <translation>Die gewählte Bilanzgleichung, die Modulersetzungen und die Parameter der betroffenen Rand- oder Feldbedingungen prüfen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Potential error</source>
        <translation>Möglicher Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Solver parameters</source>
        <translation>Löserparameter</translation>
    </message>
    <message>
        <source>Discretization</source>
        <translation>Diskretisierung</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Boundary conditions</source>
        <translation>Randbedingungen</translation>
    </message>
    <message>
        <source>The solver cannot register the interface surface for climate and radiation calculations.</source>
        <translation>Der Löser kann die Oberfläche nicht für Klima- und Strahlungsberechnungen registrieren.</translation>
    </message>
    <message>
        <source>Output quantity &apos;%1&apos; is not calculated by the selected model.</source>
        <translation>Die Ausgabegröße &apos;%1&apos; wird vom gewählten Modell nicht berechnet.</translation>
    </message>
    <message>
        <source>The output will be ignored and no values will be written for &apos;%1&apos;.</source>
        <translation>Die Ausgabe wird ignoriert, für &apos;%1&apos; werden keine Werte geschrieben.</translation>
    </message>
    <message>
        <source>Enable the required model option or select another output quantity.</source>
        <translation>Die erforderliche Modelloption aktivieren oder eine andere Ausgabegröße wählen.</translation>
    </message>
    <message>
        <source>Output quantity &apos;%1&apos; requires the air transport model.</source>
        <translation>Die Ausgabegröße &apos;%1&apos; erfordert das Lufttransportmodell.</translation>
    </message>
    <message>
        <source>The output cannot provide &apos;%1&apos; without an active air transport model.</source>
        <translation>Ohne aktives Lufttransportmodell kann die Ausgabe &apos;%1&apos; nicht liefern.</translation>
    </message>
    <message>
        <source>Select an air transport model or remove this output.</source>
        <translation>Ein Lufttransportmodell wählen oder diese Ausgabe entfernen.</translation>
    </message>
    <message>
        <source>Output file name &apos;%1&apos; is invalid: %2.</source>
        <translation>Der Name der Ausgabedatei &apos;%1&apos; ist ungültig: %2.</translation>
    </message>
    <message>
        <source>The solver cannot reliably create the output file with this name on all supported operating systems.</source>
        <translation>Der Löser kann die Ausgabedatei mit diesem Namen nicht auf allen unterstützten Betriebssystemen zuverlässig anlegen.</translation>
    </message>
    <message>
        <source>Rename the output so that it does not contain the reported character or name pattern.</source>
        <translation>Die Ausgabe so umbenennen, dass sie das gemeldete Zeichen oder Namensmuster nicht enthält.</translation>
    </message>
    <message>
        <source>Output file name &apos;%1&apos; is used more than once.</source>
        <translation>Der Name der Ausgabedatei &apos;%1&apos; wird mehrfach verwendet.</translation>
    </message>
    <message>
        <source>Multiple output definitions would write to the same file.</source>
        <translation>Mehrere Ausgabedefinitionen würden in dieselbe Datei schreiben.</translation>
    </message>
    <message>
        <source>Assign a unique name to every output file.</source>
        <translation>Jeder Ausgabedatei einen eindeutigen Namen geben.</translation>
    </message>
    <message>
        <source>Boundary condition &apos;%1&apos; has a value no surface can have: %2</source>
        <translation>Die Randbedingung &apos;%1&apos; hat einen Wert, den keine Oberfläche haben kann: %2</translation>
    </message>
    <message>
        <source>Climate condition &apos;%1&apos; referenced for &apos;%2&apos; has the wrong type.</source>
        <translation>Die für &apos;%2&apos; referenzierte Klimabedingung &apos;%1&apos; hat den falschen Typ.</translation>
    </message>
    <message>
        <source>Climate condition &apos;%1&apos; referenced by boundary condition &apos;%2&apos; was not found.</source>
        <translation>Die von der Randbedingung &apos;%2&apos; referenzierte Klimabedingung &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Boundary condition &apos;%1&apos; referenced by interface &apos;%2&apos; was not found.</source>
        <translation>Die von der Schnittstelle &apos;%2&apos; referenzierte Randbedingung &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; is missing its orientation.</source>
        <translation>Der Schnittstelle &apos;%1&apos; fehlt die Orientierung.</translation>
    </message>
    <message>
        <source>Set an orientation between 0 and 360 degrees.</source>
        <translation>Eine Orientierung zwischen 0 und 360 Grad festlegen.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; has an orientation outside the range 0 to 360 degrees.</source>
        <translation>Die Schnittstelle &apos;%1&apos; hat eine Orientierung außerhalb des Bereichs 0 bis 360 Grad.</translation>
    </message>
    <message>
        <source>Set the orientation to a value between 0 and 360 degrees.</source>
        <translation>Die Orientierung auf einen Wert zwischen 0 und 360 Grad setzen.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; is missing its inclination.</source>
        <translation>Der Schnittstelle &apos;%1&apos; fehlt die Neigung.</translation>
    </message>
    <message>
        <source>Set an inclination between 0 and 180 degrees.</source>
        <translation>Eine Neigung zwischen 0 und 180 Grad festlegen.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; has an inclination outside the range 0 to 180 degrees.</source>
        <translation>Die Schnittstelle &apos;%1&apos; hat eine Neigung außerhalb des Bereichs 0 bis 180 Grad.</translation>
    </message>
    <message>
        <source>Set the inclination to a value between 0 and 180 degrees.</source>
        <translation>Die Neigung auf einen Wert zwischen 0 und 180 Grad setzen.</translation>
    </message>
    <message>
        <source>Assignment &apos;%1&apos; has an invalid range &apos;%2&apos;.</source>
        <translation>Die Zuweisung &apos;%1&apos; hat einen ungültigen Bereich &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The assignment is ignored by the solver.</source>
        <translation>Der Löser ignoriert die Zuweisung.</translation>
    </message>
    <message>
        <source>Select a range inside the discretization grid and run the project check again.</source>
        <translation>Einen Bereich innerhalb des Diskretisierungsgitters wählen und die Projektprüfung erneut ausführen.</translation>
    </message>
    <message>
        <source>Field condition &apos;%1&apos; has fewer than three elements in the %2-direction.</source>
        <translation>Die Feldbedingung &apos;%1&apos; hat in %2-Richtung weniger als drei Elemente.</translation>
    </message>
    <message>
        <source>The solver cannot create the opposite radiation surface.</source>
        <translation>Der Löser kann die gegenüberliegende Strahlungsfläche nicht erzeugen.</translation>
    </message>
    <message>
        <source>Extend the field condition range to at least three elements in the selected direction.</source>
        <translation>Den Bereich der Feldbedingung in der gewählten Richtung auf mindestens drei Elemente erweitern.</translation>
    </message>
    <message>
        <source>Field condition &apos;%1&apos; reaches the grid boundary in the %2-direction.</source>
        <translation>Die Feldbedingung &apos;%1&apos; reicht in %2-Richtung bis an den Gitterrand.</translation>
    </message>
    <message>
        <source>The solver cannot find an element on both sides of the radiation exchange region.</source>
        <translation>Der Löser findet nicht auf beiden Seiten des Strahlungsaustauschbereichs ein Element.</translation>
    </message>
    <message>
        <source>Move the range away from the grid boundary.</source>
        <translation>Den Bereich vom Gitterrand wegverschieben.</translation>
    </message>
    <message>
        <source>Field condition &apos;%1&apos; contains a non-air or unassigned internal element in the %2-direction.</source>
        <translation>Die Feldbedingung &apos;%1&apos; enthält in %2-Richtung ein inneres Element ohne Luft oder ohne Material.</translation>
    </message>
    <message>
        <source>The solver cannot model the internal radiation cavity through a solid or empty element.</source>
        <translation>Der Löser kann den inneren Strahlungshohlraum nicht durch ein festes oder leeres Element abbilden.</translation>
    </message>
    <message>
        <source>Assign air materials to the internal elements of the radiation range.</source>
        <translation>Den inneren Elementen des Strahlungsbereichs Luftmaterialien zuweisen.</translation>
    </message>
    <message>
        <source>The discretization contains invalid element dimensions.</source>
        <translation>Die Diskretisierung enthält ungültige Elementabmessungen.</translation>
    </message>
    <message>
        <source>The solver cannot construct the element and side geometry.</source>
        <translation>Der Löser kann die Element- und Seitengeometrie nicht aufbauen.</translation>
    </message>
    <message>
        <source>Check the x, y and z discretization vectors. All cell widths must be positive; a single zero z-step is allowed only for rotational symmetry.</source>
        <translation>Die x-, y- und z-Diskretisierungsvektoren prüfen. Alle Zellbreiten müssen positiv sein; ein einzelner z-Schritt von null ist nur bei Rotationssymmetrie erlaubt.</translation>
    </message>
    <message>
        <source>The x discretization contains a non-finite element width.</source>
        <translation>Die x-Diskretisierung enthält eine nicht endliche Elementbreite.</translation>
    </message>
    <message>
        <source>The solver cannot calculate element dimensions or side weights.</source>
        <translation>Der Löser kann Elementabmessungen und Seitengewichte nicht berechnen.</translation>
    </message>
    <message>
        <source>Replace non-finite x-step values with valid positive numbers.</source>
        <translation>Nicht endliche x-Schrittweiten durch gültige positive Zahlen ersetzen.</translation>
    </message>
    <message>
        <source>The y discretization contains a non-finite element width.</source>
        <translation>Die y-Diskretisierung enthält eine nicht endliche Elementbreite.</translation>
    </message>
    <message>
        <source>Replace non-finite y-step values with valid positive numbers.</source>
        <translation>Nicht endliche y-Schrittweiten durch gültige positive Zahlen ersetzen.</translation>
    </message>
    <message>
        <source>The z discretization contains a non-finite element width.</source>
        <translation>Die z-Diskretisierung enthält eine nicht endliche Elementbreite.</translation>
    </message>
    <message>
        <source>Replace non-finite z-step values with valid numbers.</source>
        <translation>Nicht endliche z-Schrittweiten durch gültige Zahlen ersetzen.</translation>
    </message>
    <message>
        <source>The discretization contains no element with an assigned material.</source>
        <translation>Die Diskretisierung enthält kein Element mit zugewiesenem Material.</translation>
    </message>
    <message>
        <source>The solver cannot create a usable element matrix.</source>
        <translation>Der Löser kann keine verwendbare Elementmatrix erzeugen.</translation>
    </message>
    <message>
        <source>Assign at least one valid material to an element range and remove or correct VOID assignments.</source>
        <translation>Mindestens einem Elementbereich ein gültiges Material zuweisen und VOID-Zuweisungen entfernen oder korrigieren.</translation>
    </message>
    <message>
        <source>The discretization contains only one element with an assigned material.</source>
        <translation>Die Diskretisierung enthält nur ein Element mit zugewiesenem Material.</translation>
    </message>
    <message>
        <source>The solver cannot calculate the required side extrapolation for a single material element.</source>
        <translation>Der Löser kann die nötige Seitenextrapolation für ein einzelnes Materialelement nicht berechnen.</translation>
    </message>
    <message>
        <source>Refine the discretization or assign a larger material region.</source>
        <translation>Die Diskretisierung verfeinern oder einen größeren Materialbereich zuweisen.</translation>
    </message>
    <message>
        <source>Interface or contact condition &apos;%1&apos; is assigned at a side without an opposite element for extrapolation.</source>
        <translation>Die Schnittstelle oder Kontaktbedingung &apos;%1&apos; ist einer Seite ohne gegenüberliegendes Element für die Extrapolation zugewiesen.</translation>
    </message>
    <message>
        <source>The solver cannot calculate the side weight factor and aborts during discretization.</source>
        <translation>Der Löser kann den Seitengewichtungsfaktor nicht berechnen und bricht bei der Diskretisierung ab.</translation>
    </message>
    <message>
        <source>Refine the grid in the affected direction or move the assignment to a side with an opposite element.</source>
        <translation>Das Gitter in der betroffenen Richtung verfeinern oder die Zuweisung auf eine Seite mit gegenüberliegendem Element verschieben.</translation>
    </message>
    <message>
        <source>Climate condition name &apos;%1&apos; conflicts with an automatically generated climate condition.</source>
        <translation>Der Name der Klimabedingung &apos;%1&apos; kollidiert mit einer automatisch erzeugten Klimabedingung.</translation>
    </message>
    <message>
        <source>The conflicting name is generated by %1.</source>
        <translation>Der kollidierende Name wird erzeugt von: %1.</translation>
    </message>
    <message>
        <source>The solver cannot create all automatically generated climate conditions.</source>
        <translation>Der Löser kann nicht alle automatisch erzeugten Klimabedingungen anlegen.</translation>
    </message>
    <message>
        <source>Rename the user-defined climate condition so that it does not use an automatically generated name.</source>
        <translation>Die benutzerdefinierte Klimabedingung so umbenennen, dass sie keinen automatisch erzeugten Namen verwendet.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; has more than one PipeCollector boundary condition (%2).</source>
        <translation>Die Schnittstelle &apos;%1&apos; hat mehr als eine PipeCollector-Randbedingung (%2).</translation>
    </message>
    <message>
        <source>The solver uses only the first PipeCollector boundary condition; the pipe model is therefore ambiguous.</source>
        <translation>Der Löser verwendet nur die erste PipeCollector-Randbedingung; das Rohrmodell ist daher nicht eindeutig.</translation>
    </message>
    <message>
        <source>Keep only one PipeCollector boundary condition assigned to this interface.</source>
        <translation>Dieser Schnittstelle nur eine PipeCollector-Randbedingung zugewiesen lassen.</translation>
    </message>
    <message>
        <source>Pipe interface &apos;%1&apos; is connected to itself.</source>
        <translation>Die Rohrschnittstelle &apos;%1&apos; ist mit sich selbst verbunden.</translation>
    </message>
    <message>
        <source>Pipe interface &apos;%1&apos; references the missing or non-pipe interface &apos;%2&apos;.</source>
        <translation>Die Rohrschnittstelle &apos;%1&apos; verweist auf die fehlende oder nicht als Rohr definierte Schnittstelle &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Pipe interface &apos;%1&apos; is referenced by more than one pipe connection.</source>
        <translation>Auf die Rohrschnittstelle &apos;%1&apos; verweist mehr als eine Rohrverbindung.</translation>
    </message>
    <message>
        <source>A loop was detected in the pipe connections.</source>
        <translation>In den Rohrverbindungen wurde eine Schleife gefunden.</translation>
    </message>
    <message>
        <source>Boundary condition</source>
        <translation>Randbedingung</translation>
    </message>
    <message>
        <source>Field condition</source>
        <translation>Feldbedingung</translation>
    </message>
    <message>
        <source>Output file &apos;%1&apos; references the missing output grid &apos;%2&apos;.</source>
        <translation>Die Ausgabedatei &apos;%1&apos; verweist auf das fehlende Ausgabegitter &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The solver cannot assign an output schedule to this output file.</source>
        <translation>Der Löser kann dieser Ausgabedatei keinen Ausgabezeitplan zuordnen.</translation>
    </message>
    <message>
        <source>Select an existing output grid or create an output grid with this name.</source>
        <translation>Ein vorhandenes Ausgabegitter wählen oder ein Ausgabegitter mit diesem Namen anlegen.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; is assigned to the rotation axis.</source>
        <translation>Die Schnittstelle &apos;%1&apos; ist der Rotationsachse zugewiesen.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; is assigned to an invalid area (%2 interior or void side(s)).</source>
        <translation>Die Schnittstelle &apos;%1&apos; ist einem ungültigen Bereich zugewiesen (%2 innere oder leere Seite(n)).</translation>
    </message>
    <message>
        <source>Contact condition &apos;%1&apos; is assigned to an area adjacent to a void side (%2 side(s)).</source>
        <translation>Die Kontaktbedingung &apos;%1&apos; ist einem Bereich an einer leeren Seite zugewiesen (%2 Seite(n)).</translation>
    </message>
    <message>
        <source>The solver ignores the invalid assignment.</source>
        <translation>Der Löser ignoriert die ungültige Zuweisung.</translation>
    </message>
    <message>
        <source>Move the assignment to a valid interface or contact area and run the project check again.</source>
        <translation>Die Zuweisung auf eine gültige Schnittstellen- oder Kontaktfläche verschieben und die Projektprüfung erneut ausführen.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; references the missing schedule &apos;%3&apos;.</source>
        <translation>%1 &apos;%2&apos; verweist auf den fehlenden Zeitplan &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>The solver cannot connect the definition to its schedule.</source>
        <translation>Der Löser kann die Definition nicht mit ihrem Zeitplan verbinden.</translation>
    </message>
    <message>
        <source>Select an existing schedule or create a schedule with this name.</source>
        <translation>Einen vorhandenen Zeitplan wählen oder einen Zeitplan mit diesem Namen anlegen.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; uses the schedule &apos;%3&apos;, whose interval #%4 ends at %5, not after its start at %6.</source>
        <translation>%1 &apos;%2&apos; verwendet den Zeitplan &apos;%3&apos;, dessen Intervall #%4 bei %5 endet, nicht nach seinem Beginn bei %6.</translation>
    </message>
    <message>
        <source>The interval is never active: the schedule does not switch the definition on in it.</source>
        <translation>Das Intervall ist nie aktiv: Der Zeitplan schaltet die Definition darin nicht ein.</translation>
    </message>
    <message>
        <source>Give the interval an end after its start, or remove it.</source>
        <translation>Dem Intervall ein Ende nach seinem Beginn geben oder es entfernen.</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; uses the schedule &apos;%3&apos;, whose interval #%4 starts at %5, at or after the end of the simulation at %6.</source>
        <translation>%1 &apos;%2&apos; verwendet den Zeitplan &apos;%3&apos;, dessen Intervall #%4 bei %5 beginnt, am oder nach dem Ende der Simulation bei %6.</translation>
    </message>
    <message>
        <source>The interval is never active in this simulation.</source>
        <translation>Das Intervall ist in dieser Simulation nie aktiv.</translation>
    </message>
    <message>
        <source>Move the interval into the simulation period, or lengthen the simulation.</source>
        <translation>Das Intervall in den Simulationszeitraum legen oder die Simulation verlängern.</translation>
    </message>
    <message>
        <source>The solver cannot initialize the connected pipe models.</source>
        <translation>Der Löser kann die verbundenen Rohrmodelle nicht initialisieren.</translation>
    </message>
    <message>
        <source>Check the referenced pipe interfaces and remove invalid or cyclic connections.</source>
        <translation>Die referenzierten Rohrschnittstellen prüfen und ungültige oder zyklische Verbindungen entfernen.</translation>
    </message>
    <message>
        <source>Thetal(pC)</source>
        <translation>Thetal(pC)</translation>
    </message>
    <message>
        <source>pC(Thetal)</source>
        <translation>pC(Thetal)</translation>
    </message>
    <message>
        <source>RH(Thetal)</source>
        <translation>RH(Thetal)</translation>
    </message>
    <message>
        <source>Thetal(RH)</source>
        <translation>Thetal(RH)</translation>
    </message>
    <message>
        <source>mwu(T)</source>
        <translation>mwu(T)</translation>
    </message>
    <message>
        <source>Kl(Thetal)</source>
        <translation>Kl(Thetal)</translation>
    </message>
    <message>
        <source>Dl(Thetal)</source>
        <translation>Dl(Thetal)</translation>
    </message>
    <message>
        <source>unknown function</source>
        <translation>unbekannte Funktion</translation>
    </message>
    <message>
        <source>Function %1 is not monotonic.</source>
        <translation>Die Funktion %1 ist nicht monoton.</translation>
    </message>
    <message>
        <source>Function is not valid.</source>
        <translation>Die Funktion ist ungültig.</translation>
    </message>
    <message>
        <source>Material function check reported a problem.</source>
        <translation>Die Prüfung der Materialfunktionen hat ein Problem gemeldet.</translation>
    </message>
    <message>
        <source>currently enabled</source>
        <translation>derzeit aktiviert</translation>
    </message>
    <message>
        <source>currently disabled</source>
        <translation>derzeit deaktiviert</translation>
    </message>
    <message>
        <source>Becomes an error when ice formation is enabled (%1).</source>
        <translation>Wird zum Fehler, wenn die Eisbildung aktiviert ist (%1).</translation>
    </message>
    <message>
        <source>Correct the last temperature value of the function.</source>
        <translation>Den letzten Temperaturwert der Funktion korrigieren.</translation>
    </message>
    <message>
        <source>No consequences for simulation. Can limit use of material editor</source>
        <translation>Keine Folgen für die Simulation. Kann die Nutzung des Materialeditors einschränken</translation>
    </message>
    <message>
        <source>Create own mwu(T) function by using the material editor.</source>
        <translation>Mit dem Materialeditor eine eigene mwu(T)-Funktion erstellen.</translation>
    </message>
    <message>
        <source>Becomes an error when strict material checks are enabled (%1).</source>
        <translation>Wird zum Fehler, wenn die strengen Materialprüfungen aktiviert sind (%1).</translation>
    </message>
    <message>
        <source>Solver will stop in case strict test is enabled.</source>
        <translation>Der Löser bricht ab, wenn die strenge Prüfung aktiviert ist.</translation>
    </message>
    <message>
        <source>Check function in material file and try to fix it.</source>
        <translation>Die Funktion in der Materialdatei prüfen und korrigieren.</translation>
    </message>
    <message>
        <source>Such a function can lead to solver problems and long simulation times.</source>
        <translation>Eine solche Funktion kann zu Problemen des Lösers und langen Rechenzeiten führen.</translation>
    </message>
    <message>
        <source>Please check the function in material file or editor. You can change the function or exchange the complete material by a better one.</source>
        <translation>Bitte die Funktion in der Materialdatei oder im Editor prüfen. Die Funktion kann geändert oder das ganze Material durch ein besseres ersetzt werden.</translation>
    </message>
    <message>
        <source>Air transport cannot be calculated.</source>
        <translation>Der Lufttransport kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Add a air transport function by using material editor.</source>
        <translation>Mit dem Materialeditor eine Lufttransportfunktion hinzufügen.</translation>
    </message>
    <message>
        <source>Becomes an error when air transport is enabled (current status unavailable).</source>
        <translation>Wird zum Fehler, wenn der Lufttransport aktiviert ist (aktueller Zustand nicht verfügbar).</translation>
    </message>
    <message>
        <source>Becomes an error when Kirchhoff-potential calculation is disabled (%1).</source>
        <translation>Wird zum Fehler, wenn die Berechnung mit dem Kirchhoff-Potential deaktiviert ist (%1).</translation>
    </message>
    <message>
        <source>Enable the Kirhhoff potential in the project options.</source>
        <translation>Das Kirchhoff-Potential in den Projektoptionen aktivieren.</translation>
    </message>
    <message>
        <source>Material &apos;%1&apos; is deprecated and should be replaced by material ID %2.</source>
        <translation>Das Material &apos;%1&apos; ist veraltet und sollte durch das Material mit der ID %2 ersetzt werden.</translation>
    </message>
    <message>
        <source>Material &apos;%1&apos; is deprecated and has been removed without replacement.</source>
        <translation>Das Material &apos;%1&apos; ist veraltet und wurde ersatzlos entfernt.</translation>
    </message>
    <message>
        <source>The project still uses an outdated material data set.</source>
        <translation>Das Projekt verwendet noch einen veralteten Materialdatensatz.</translation>
    </message>
    <message>
        <source>Replace the material with the referenced replacement material, or keep it if this is intentional.</source>
        <translation>Das Material durch das angegebene Ersatzmaterial ersetzen oder es beibehalten, wenn das beabsichtigt ist.</translation>
    </message>
    <message>
        <source>Select a current material with equivalent properties, because this material has no replacement.</source>
        <translation>Ein aktuelles Material mit gleichwertigen Eigenschaften wählen, da es für dieses Material keinen Ersatz gibt.</translation>
    </message>
    <message>
        <source>Liquid water transport for material &apos;%1&apos; is disabled because %2.</source>
        <translation>Der Flüssigwassertransport des Materials &apos;%1&apos; ist abgeschaltet, weil %2.</translation>
    </message>
    <message>
        <source>transport in y-direction is not possible</source>
        <translation>kein Transport in y-Richtung möglich ist</translation>
    </message>
    <message>
        <source>liquid gravity is disabled</source>
        <translation>die Schwerkraft für Flüssigwasser deaktiviert ist</translation>
    </message>
    <message>
        <source>The material requires gravity for its liquid water transport model.</source>
        <translation>Das Flüssigwassertransportmodell des Materials benötigt die Schwerkraft.</translation>
    </message>
    <message>
        <source>The solver treats this material as water-tight and does not calculate liquid water transport for it.</source>
        <translation>Der Löser behandelt dieses Material als wasserdicht und berechnet keinen Flüssigwassertransport darin.</translation>
    </message>
    <message>
        <source>Enable liquid gravity and use a discretization with transport in y-direction, or use a material model that does not require gravity.</source>
        <translation>Die Schwerkraft für Flüssigwasser aktivieren und eine Diskretisierung mit Transport in y-Richtung verwenden, oder ein Materialmodell ohne Schwerkraft verwenden.</translation>
    </message>
    <message>
        <source>Material &apos;%1&apos; (file &apos;%2&apos;) holds only %3 kg/m3 of water at THETA_EFF = %4 m3/m3, too little for the moisture tolerance AbsTolMoisture = %5 kg.</source>
        <translation>Das Material &apos;%1&apos; (Datei &apos;%2&apos;) fasst bei THETA_EFF = %4 m3/m3 nur %3 kg/m3 Wasser, zu wenig für die Feuchtetoleranz AbsTolMoisture = %5 kg.</translation>
    </message>
    <message>
        <source>The solver resolves the water that the material takes up and gives off only coarsely: the moisture balance of the construction may be off by percent.</source>
        <translation>Der Löser erfasst das Wasser, das das Material aufnimmt und abgibt, nur grob: Die Feuchtebilanz der Konstruktion kann um Prozente abweichen.</translation>
    </message>
    <message>
        <source>Set the solver parameter AbsTolMoisture (%2) to %1 kg.</source>
        <translation>Den Löserparameter AbsTolMoisture (%2) auf %1 kg setzen.</translation>
    </message>
    <message>
        <source>Set the solver parameter AbsTolMoisture (%2) to %1 kg, and switch the solver flag EnableAutoIntegratorReinitHeuristic (%3) on: at that tolerance the integrator may have to start again where its error test fails repeatedly.</source>
        <translation>Den Löserparameter AbsTolMoisture (%2) auf %1 kg setzen und den Löserschalter EnableAutoIntegratorReinitHeuristic (%3) einschalten: Bei dieser Toleranz muss der Integrator dort, wo sein Fehlertest wiederholt scheitert, womöglich neu beginnen.</translation>
    </message>
    <message>
        <source>Error: material file &apos;%1&apos; could not be checked.</source>
        <translation>Fehler: Die Materialdatei &apos;%1&apos; konnte nicht geprüft werden.</translation>
    </message>
    <message>
        <source>Error: material file is missing: &apos;%1&apos;.</source>
        <translation>Fehler: Die Materialdatei fehlt: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Error: material file &apos;%1&apos; is a folder, not a file.</source>
        <translation>Fehler: Die Materialdatei &apos;%1&apos; ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Material file &apos;%1&apos; of material &apos;%2&apos; is a folder, not a file.</source>
        <translation>Die Materialdatei &apos;%1&apos; des Materials &apos;%2&apos; ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>Put the material file back in its place, or give the material another file.</source>
        <translation>Legen Sie die Materialdatei wieder an ihren Ort, oder geben Sie dem Material eine andere Datei.</translation>
    </message>
    <message>
        <source>Mend the material file where the explanation says, or give the material another file.</source>
        <translation>Beheben Sie den Fehler der Materialdatei, den die Erklärung nennt, oder geben Sie dem Material eine andere Datei.</translation>
    </message>
    <message>
        <source>The constant value of the External climate condition &apos;%1&apos; is not a number.</source>
        <translation>Der konstante Wert der externen Klimabedingung &apos;%1&apos; ist keine Zahl.</translation>
    </message>
    <message>
        <source>The constant value of the External climate condition &apos;%1&apos; is infinite.</source>
        <translation>Der konstante Wert der externen Klimabedingung &apos;%1&apos; ist unendlich.</translation>
    </message>
    <message>
        <source>%1: parameter %2 is missing in material file &apos;%3&apos;.</source>
        <translation>%1: Der Parameter %2 fehlt in der Materialdatei &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Add the parameter %1 to the material file, or give the material another file.</source>
        <translation>Ergänzen Sie den Parameter %1 in der Materialdatei, oder geben Sie dem Material eine andere Datei.</translation>
    </message>
    <message>
        <source>Mend the climate data file where the explanation says, or give the condition another file.</source>
        <translation>Beheben Sie den Fehler der Klimadatendatei, den die Erklärung nennt, oder geben Sie der Bedingung eine andere Datei.</translation>
    </message>
    <message>
        <source>Give the climate condition its data file.</source>
        <translation>Geben Sie der Klimabedingung ihre Datendatei.</translation>
    </message>
    <message>
        <source>Material file &apos;%1&apos; of material &apos;%2&apos; does not exist.</source>
        <translation>Die Materialdatei &apos;%1&apos; des Materials &apos;%2&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>Air-change</source>
        <translation>Luftwechsel</translation>
    </message>
    <message>
        <source>Water-convection</source>
        <translation>Wasserkonvektion</translation>
    </message>
    <message>
        <source>%1 field condition &apos;%2&apos; affects elements without a material.</source>
        <translation>Die Feldbedingung &apos;%2&apos; (%1) betrifft Elemente ohne Material.</translation>
    </message>
    <message>
        <source>The solver cannot apply the field condition model to unassigned elements.</source>
        <translation>Der Löser kann das Modell der Feldbedingung nicht auf Elemente ohne Material anwenden.</translation>
    </message>
    <message>
        <source>Assign a valid material to every element in the field condition range.</source>
        <translation>Jedem Element im Bereich der Feldbedingung ein gültiges Material zuweisen.</translation>
    </message>
    <message>
        <source>%1 field condition &apos;%2&apos; affects elements whose material has the wrong material type.</source>
        <translation>Die Feldbedingung &apos;%2&apos; (%1) betrifft Elemente, deren Material den falschen Materialtyp hat.</translation>
    </message>
    <message>
        <source>The solver applies the field condition model to a material of the wrong type.</source>
        <translation>Der Löser wendet das Modell der Feldbedingung auf ein Material des falschen Typs an.</translation>
    </message>
    <message>
        <source>Use the required material type for every element in the field condition range.</source>
        <translation>Für jedes Element im Bereich der Feldbedingung den erforderlichen Materialtyp verwenden.</translation>
    </message>
    <message>
        <source>Convective source field condition &apos;%1&apos; is assigned to more than one range.</source>
        <translation>Die konvektive Quelle &apos;%1&apos; ist mehr als einem Bereich zugewiesen.</translation>
    </message>
    <message>
        <source>The solver combines the internal state data of all assignments and cannot evaluate the source areas independently.</source>
        <translation>Der Löser fasst die inneren Zustandsdaten aller Zuweisungen zusammen und kann die Quellbereiche nicht getrennt auswerten.</translation>
    </message>
    <message>
        <source>Create a separate convective source field condition for each assigned range.</source>
        <translation>Für jeden zugewiesenen Bereich eine eigene konvektive Quelle anlegen.</translation>
    </message>
    <message>
        <source>Field condition &apos;%1&apos; is assigned to ranges with different thicknesses.</source>
        <translation>Die Feldbedingung &apos;%1&apos; ist Bereichen unterschiedlicher Dicke zugewiesen.</translation>
    </message>
    <message>
        <source>The solver cannot use one consistent source thickness for all assignments.</source>
        <translation>Der Löser kann nicht für alle Zuweisungen eine einheitliche Quelldicke verwenden.</translation>
    </message>
    <message>
        <source>Use the same thickness for all ranges assigned to this field condition.</source>
        <translation>Für alle dieser Feldbedingung zugewiesenen Bereiche dieselbe Dicke verwenden.</translation>
    </message>
    <message>
        <source>The %1 field condition &apos;%2&apos; has a range thickness of less than 5 mm.</source>
        <translation>Die Feldbedingung &apos;%2&apos; (%1) hat eine Bereichsdicke von weniger als 5 mm.</translation>
    </message>
    <message>
        <source>convective source</source>
        <translation>konvektive Quelle</translation>
    </message>
    <message>
        <source>rain source</source>
        <translation>Regenquelle</translation>
    </message>
    <message>
        <source>Very thin source ranges can cause severe solver problems.</source>
        <translation>Sehr dünne Quellbereiche können dem Löser erhebliche Probleme bereiten.</translation>
    </message>
    <message>
        <source>Increase the range thickness to at least 5 mm; approximately 1 cm is recommended.</source>
        <translation>Die Bereichsdicke auf mindestens 5 mm erhöhen; empfohlen ist etwa 1 cm.</translation>
    </message>
    <message>
        <source>Ground-water-flow field condition &apos;%1&apos; affects elements without a material.</source>
        <translation>Die Grundwasserströmung &apos;%1&apos; betrifft Elemente ohne Material.</translation>
    </message>
    <message>
        <source>The solver cannot determine the effective water content for the flow calculation.</source>
        <translation>Der Löser kann den effektiven Wassergehalt für die Strömungsberechnung nicht bestimmen.</translation>
    </message>
    <message>
        <source>Ground-water-flow field condition &apos;%1&apos; uses a material without a valid effective water content.</source>
        <translation>Die Grundwasserströmung &apos;%1&apos; verwendet ein Material ohne gültigen effektiven Wassergehalt.</translation>
    </message>
    <message>
        <source>The solver cannot determine the minimum effective water content used for the flow source.</source>
        <translation>Der Löser kann den minimalen effektiven Wassergehalt für die Strömungsquelle nicht bestimmen.</translation>
    </message>
    <message>
        <source>Check ThetaEff in all assigned, non-water-tight materials.</source>
        <translation>ThetaEff in allen zugewiesenen, nicht wasserdichten Materialien prüfen.</translation>
    </message>
    <message>
        <source>Heat-exchanger field condition &apos;%1&apos; has no valid positive heat-transfer coefficient.</source>
        <translation>Der Wärmeübertrager &apos;%1&apos; hat keinen gültigen positiven Wärmeübergangskoeffizienten.</translation>
    </message>
    <message>
        <source>The solver cannot calculate a physically meaningful heat-exchanger source.</source>
        <translation>Der Löser kann keine physikalisch sinnvolle Wärmeübertragerquelle berechnen.</translation>
    </message>
    <message>
        <source>Set the heat-transfer coefficient to a finite value greater than zero.</source>
        <translation>Den Wärmeübergangskoeffizienten auf einen endlichen Wert größer als null setzen.</translation>
    </message>
    <message>
        <source>Field condition &apos;%1&apos; uses longwave radiation in the Z-direction, which is not supported.</source>
        <translation>Die Feldbedingung &apos;%1&apos; verwendet langwellige Strahlung in Z-Richtung, was nicht unterstützt wird.</translation>
    </message>
    <message>
        <source>The solver aborts while preparing the field condition.</source>
        <translation>Der Löser bricht bei der Vorbereitung der Feldbedingung ab.</translation>
    </message>
    <message>
        <source>Disable the Z-direction for this field condition and use X- or Y-direction radiation exchange.</source>
        <translation>Die Z-Richtung für diese Feldbedingung abschalten und den Strahlungsaustausch in X- oder Y-Richtung verwenden.</translation>
    </message>
    <message>
        <source>The solver cannot initialize the location climate data.</source>
        <translation>Der Löser kann die Klimadaten des Standorts nicht initialisieren.</translation>
    </message>
    <message>
        <source>Check the path and replace the container with a supported, readable climate file.</source>
        <translation>Den Pfad prüfen und den Container durch eine unterstützte, lesbare Klimadatei ersetzen.</translation>
    </message>
    <message>
        <source>Climate data container &apos;%1&apos; does not exist or is not a file.</source>
        <translation>Der Klimadatencontainer &apos;%1&apos; existiert nicht oder ist keine Datei.</translation>
    </message>
    <message>
        <source>Climate data container &apos;%1&apos; could not be read.</source>
        <translation>Der Klimadatencontainer &apos;%1&apos; konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Custom location</source>
        <translation>Eigener Standort</translation>
    </message>
    <message>
        <source>The solver cannot initialize the custom climate location.</source>
        <translation>Der Löser kann den eigenen Klimastandort nicht initialisieren.</translation>
    </message>
    <message>
        <source>Enter the missing location value and run the project check again.</source>
        <translation>Den fehlenden Standortwert eingeben und die Projektprüfung erneut ausführen.</translation>
    </message>
    <message>
        <source>Custom location is missing the longitude.</source>
        <translation>Beim eigenen Standort fehlt der Längengrad.</translation>
    </message>
    <message>
        <source>Custom location is missing the latitude.</source>
        <translation>Beim eigenen Standort fehlt der Breitengrad.</translation>
    </message>
    <message>
        <source>Custom location is missing the time zone.</source>
        <translation>Beim eigenen Standort fehlt die Zeitzone.</translation>
    </message>
    <message>
        <source>The custom location longitude must be between -180° and 180°.</source>
        <translation>Der Längengrad des eigenen Standorts muss zwischen -180° und 180° liegen.</translation>
    </message>
    <message>
        <source>Current longitude: %1°.</source>
        <translation>Aktueller Längengrad: %1°.</translation>
    </message>
    <message>
        <source>Enter a longitude between -180° and 180°.</source>
        <translation>Einen Längengrad zwischen -180° und 180° eingeben.</translation>
    </message>
    <message>
        <source>The custom location latitude must be between -90° and 90°.</source>
        <translation>Der Breitengrad des eigenen Standorts muss zwischen -90° und 90° liegen.</translation>
    </message>
    <message>
        <source>Current latitude: %1°.</source>
        <translation>Aktueller Breitengrad: %1°.</translation>
    </message>
    <message>
        <source>Enter a latitude between -90° and 90°.</source>
        <translation>Einen Breitengrad zwischen -90° und 90° eingeben.</translation>
    </message>
    <message>
        <source>The custom location time zone must be between UTC-12 and UTC+12.</source>
        <translation>Die Zeitzone des eigenen Standorts muss zwischen UTC-12 und UTC+12 liegen.</translation>
    </message>
    <message>
        <source>Current time zone: %1.</source>
        <translation>Aktuelle Zeitzone: %1.</translation>
    </message>
    <message>
        <source>Enter a time zone between UTC-12 and UTC+12.</source>
        <translation>Eine Zeitzone zwischen UTC-12 und UTC+12 eingeben.</translation>
    </message>
    <message>
        <source>Custom location differs from the location in the climate data container.</source>
        <translation>Der eigene Standort weicht vom Standort im Klimadatencontainer ab.</translation>
    </message>
    <message>
        <source>Custom location: longitude %1°, latitude %2°, time zone %3; container: longitude %4°, latitude %5°, time zone %6.</source>
        <translation>Eigener Standort: Länge %1°, Breite %2°, Zeitzone %3; Container: Länge %4°, Breite %5°, Zeitzone %6.</translation>
    </message>
    <message>
        <source>Solar radiation and time-dependent climate data can become inconsistent.</source>
        <translation>Solarstrahlung und zeitabhängige Klimadaten können widersprüchlich werden.</translation>
    </message>
    <message>
        <source>Use the location from the climate data container or select a matching container.</source>
        <translation>Den Standort des Klimadatencontainers verwenden oder einen passenden Container wählen.</translation>
    </message>
    <message>
        <source>Interface &apos;%1&apos; requires a climate data container.</source>
        <translation>Die Schnittstelle &apos;%1&apos; benötigt einen Klimadatencontainer.</translation>
    </message>
    <message>
        <source>The solver cannot generate the required outdoor climate data.</source>
        <translation>Der Löser kann die benötigten Außenklimadaten nicht erzeugen.</translation>
    </message>
    <message>
        <source>Select a climate data container for the project or choose an interface type that does not require weather data.</source>
        <translation>Einen Klimadatencontainer für das Projekt wählen oder einen Schnittstellentyp wählen, der keine Wetterdaten benötigt.</translation>
    </message>
    <message>
        <source>Boundary condition &apos;%1&apos; requires a climate data container.</source>
        <translation>Die Randbedingung &apos;%1&apos; benötigt einen Klimadatencontainer.</translation>
    </message>
    <message>
        <source>The solver cannot provide the required solar radiation data.</source>
        <translation>Der Löser kann die benötigten Solarstrahlungsdaten nicht bereitstellen.</translation>
    </message>
    <message>
        <source>Select a climate data container or use an imposed solar-radiation flux.</source>
        <translation>Einen Klimadatencontainer wählen oder einen vorgegebenen Solarstrahlungsfluss verwenden.</translation>
    </message>
    <message>
        <source>Driving rain boundary condition &apos;%1&apos; requires wind direction data.</source>
        <translation>Die Schlagregen-Randbedingung &apos;%1&apos; benötigt Windrichtungsdaten.</translation>
    </message>
    <message>
        <source>The solver cannot calculate driving rain without valid wind direction data.</source>
        <translation>Der Löser kann Schlagregen ohne gültige Windrichtungsdaten nicht berechnen.</translation>
    </message>
    <message>
        <source>Select a climate data container with valid wind direction data or assign a user-defined wind direction condition.</source>
        <translation>Einen Klimadatencontainer mit gültigen Windrichtungsdaten wählen oder eine eigene Windrichtungsbedingung zuweisen.</translation>
    </message>
    <message>
        <source>Driving rain boundary condition &apos;%1&apos; requires rain data.</source>
        <translation>Die Schlagregen-Randbedingung &apos;%1&apos; benötigt Regendaten.</translation>
    </message>
    <message>
        <source>The solver cannot calculate driving rain without valid rain data.</source>
        <translation>Der Löser kann Schlagregen ohne gültige Regendaten nicht berechnen.</translation>
    </message>
    <message>
        <source>Select a climate data container with valid rain data or assign a user-defined rain condition.</source>
        <translation>Einen Klimadatencontainer mit gültigen Regendaten wählen oder eine eigene Regenbedingung zuweisen.</translation>
    </message>
    <message>
        <source>Longwave radiation boundary condition &apos;%1&apos; requires counter-radiation data.</source>
        <translation>Die Randbedingung der langwelligen Strahlung &apos;%1&apos; benötigt Daten der atmosphärischen Gegenstrahlung.</translation>
    </message>
    <message>
        <source>The solver cannot calculate longwave radiation without valid counter-radiation data.</source>
        <translation>Der Löser kann die langwellige Strahlung ohne gültige Gegenstrahlungsdaten nicht berechnen.</translation>
    </message>
    <message>
        <source>Select a climate data container with valid longwave counter-radiation data or assign a user-defined sky-emission condition.</source>
        <translation>Einen Klimadatencontainer mit gültigen Daten der langwelligen Gegenstrahlung wählen oder eine eigene Bedingung der Himmelsemission zuweisen.</translation>
    </message>
    <message>
        <source>Climate data file for &apos;%1&apos; could not be read.</source>
        <translation>Die Klimadatendatei von &apos;%1&apos; konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Climate condition &apos;%1&apos; has no data file.</source>
        <translation>Die Klimabedingung &apos;%1&apos; hat keine Datendatei.</translation>
    </message>
    <message>
        <source>A tabulated climate condition cannot be initialized without a data file.</source>
        <translation>Eine tabellierte Klimabedingung kann ohne Datendatei nicht initialisiert werden.</translation>
    </message>
    <message>
        <source>Climate condition &apos;%1&apos; uses an unsupported data file format.</source>
        <translation>Die Klimabedingung &apos;%1&apos; verwendet ein nicht unterstütztes Datendateiformat.</translation>
    </message>
    <message>
        <source>Supported formats are ccd, csv, tsv, h6o and h6b.</source>
        <translation>Unterstützte Formate sind ccd, csv, tsv, h6o und h6b.</translation>
    </message>
    <message>
        <source>Climate data file for &apos;%1&apos; contains invalid data.</source>
        <translation>Die Klimadatendatei von &apos;%1&apos; enthält ungültige Daten.</translation>
    </message>
    <message>
        <source>Climate data file for &apos;%1&apos; contains a different quantity.</source>
        <translation>Die Klimadatendatei von &apos;%1&apos; enthält eine andere Größe.</translation>
    </message>
    <message>
        <source>File quantity: &apos;%1&apos;; expected quantity: &apos;%2&apos;.</source>
        <translation>Größe der Datei: &apos;%1&apos;; erwartete Größe: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>External interfaces are not computed by this solver.</source>
        <translation>Externe Schnittstellen werden von diesem Löser nicht berechnet.</translation>
    </message>
    <message>
        <source>The solver refuses the project: without its external model the surface would be adiabatic.</source>
        <translation>Der Löser lehnt das Projekt ab: Ohne ihr externes Modell wäre die Oberfläche adiabat.</translation>
    </message>
    <message>
        <source>The interface is assigned to no side; the solver leaves it out.</source>
        <translation>Die Schnittstelle ist keiner Seite zugewiesen; der Löser lässt sie weg.</translation>
    </message>
    <message>
        <source>Use a detailed or standard interface on these sides instead.</source>
        <translation>Auf diesen Seiten stattdessen eine detaillierte oder eine Standard-Schnittstelle verwenden.</translation>
    </message>
</context>
<context>
    <name>HyrVarnakConstructionSelectionDialog</name>
    <message>
        <source>Select Varnak construction</source>
        <translation>Varnak-Konstruktion auswählen</translation>
    </message>
    <message>
        <source>Varnak projects can contain multiple constructions. Please select the construction that should be imported into Hygrion.</source>
        <translation>Varnak-Projekte können mehrere Konstruktionen enthalten. Bitte wählen Sie die Konstruktion, die in Hygrion importiert werden soll.</translation>
    </message>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Verwendung</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientierung</translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>%1 m2</source>
        <translation>%1 m2</translation>
    </message>
    <message>
        <source>%1 deg</source>
        <translation>%1 Grad</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Fixed temperature</source>
        <translation>Feste Temperatur</translation>
    </message>
    <message>
        <source>Unknown construction type (%1)</source>
        <translation>Unbekannter Konstruktionstyp (%1)</translation>
    </message>
    <message>
        <source>Construction %1</source>
        <translation>Konstruktion %1</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Cannot open source file &apos;%1&apos; for reading.</source>
        <translation>Die Quelldatei &apos;%1&apos; kann nicht zum Lesen geöffnet werden.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain a readable XML project root element.</source>
        <translation>Die Datei &apos;%1&apos; enthält kein lesbares XML-Projekt-Wurzelelement.</translation>
    </message>
    <message>
        <source>Unsupported project root element &apos;%1&apos;.</source>
        <translation>Nicht unterstütztes Projekt-Wurzelelement &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown import format.</source>
        <translation>Unbekanntes Importformat.</translation>
    </message>
    <message>
        <source>Detected import format &apos;%1&apos;, root &apos;%2&apos;, version &apos;%3&apos;.</source>
        <translation>Erkanntes Importformat &apos;%1&apos;, Wurzel &apos;%2&apos;, Version &apos;%3&apos;.</translation>
    </message>
    <message>
        <source>Invalid or missing layer thickness in VESK project.</source>
        <translation>Ungültige oder fehlende Schichtdicke im VESK-Projekt.</translation>
    </message>
    <message>
        <source>Invalid or missing material id in VESK project.</source>
        <translation>Ungültige oder fehlende Material-ID im VESK-Projekt.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not a supported VESK 2 project file.</source>
        <translation>Die Datei &apos;%1&apos; ist keine unterstützte VESK-2-Projektdatei.</translation>
    </message>
    <message>
        <source>VESK project does not contain any construction layers.</source>
        <translation>Das VESK-Projekt enthält keine Konstruktionsschichten.</translation>
    </message>
    <message>
        <source>Read VESK project &apos;%1&apos; with %2 layers.</source>
        <translation>VESK-Projekt &apos;%1&apos; mit %2 Schichten gelesen.</translation>
    </message>
    <message>
        <source>Imported from VESK project &apos;%1&apos;.</source>
        <translation>Importiert aus dem VESK-Projekt &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Material mapping failed for source material &apos;%1&apos;.</source>
        <translation>Die Zuordnung des Quellmaterials &apos;%1&apos; ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Mapped VESK material &apos;%1&apos; (id %2) to Hygrion material &apos;%3&apos; from %4.</source>
        <translation>VESK-Material &apos;%1&apos; (ID %2) dem Hygrion-Material &apos;%3&apos; aus %4 zugeordnet.</translation>
    </message>
    <message>
        <source>Prepared wizard seed for %1 imported construction layers.</source>
        <translation>Assistentenvorgabe für %1 importierte Konstruktionsschichten vorbereitet.</translation>
    </message>
    <message>
        <source>VESK importer (program range 2.3-2.4, schema 2.0)</source>
        <translation>VESK-Importer (Programmversionen 2.3-2.4, Schema 2.0)</translation>
    </message>
    <message>
        <source>This Hygrion build supports VESK program versions 2.3 to 2.4. The readable project schema currently accepted is &apos;%1&apos; version &apos;%2&apos;. VESK project files do not expose the program version directly, so support is validated via the file schema.</source>
        <translation>Diese Hygrion-Version unterstützt die VESK-Programmversionen 2.3 bis 2.4. Das derzeit akzeptierte lesbare Projektschema ist &apos;%1&apos; Version &apos;%2&apos;. VESK-Projektdateien geben die Programmversion nicht direkt an, daher wird die Unterstützung anhand des Dateischemas geprüft.</translation>
    </message>
    <message>
        <source>File is not recognized as a VESK project.</source>
        <translation>Die Datei wird nicht als VESK-Projekt erkannt.</translation>
    </message>
    <message>
        <source>Using %1.</source>
        <translation>Verwende %1.</translation>
    </message>
    <message>
        <source>VESK</source>
        <translation>VESK</translation>
    </message>
    <message>
        <source>Varnak</source>
        <translation>Varnak</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not a supported Varnak project file.</source>
        <translation>Die Datei &apos;%1&apos; ist keine unterstützte Varnak-Projektdatei.</translation>
    </message>
    <message>
        <source>Varnak project does not contain any room constructions.</source>
        <translation>Das Varnak-Projekt enthält keine Raumkonstruktionen.</translation>
    </message>
    <message>
        <source>Read Varnak project &apos;%1&apos; with %2 room constructions, %3 construction types and %4 materials.</source>
        <translation>Varnak-Projekt &apos;%1&apos; mit %2 Raumkonstruktionen, %3 Konstruktionstypen und %4 Materialien gelesen.</translation>
    </message>
    <message>
        <source>Varnak reader v3.4-3.5</source>
        <translation>Varnak-Leser v3.4-3.5</translation>
    </message>
    <message>
        <source>File is not recognized as a Varnak project.</source>
        <translation>Die Datei wird nicht als Varnak-Projekt erkannt.</translation>
    </message>
    <message>
        <source>This Hygrion build supports Varnak project versions 3.4 to 3.5. Detected project version is &apos;%1&apos;.</source>
        <translation>Diese Hygrion-Version unterstützt die Varnak-Projektversionen 3.4 bis 3.5. Die erkannte Projektversion ist &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>No Varnak construction was selected for import.</source>
        <translation>Es wurde keine Varnak-Konstruktion für den Import ausgewählt.</translation>
    </message>
    <message>
        <source>Selected Varnak construction references unknown construction type id %1.</source>
        <translation>Die ausgewählte Varnak-Konstruktion verweist auf die unbekannte Konstruktionstyp-ID %1.</translation>
    </message>
    <message>
        <source>Selected Varnak construction type &apos;%1&apos; does not contain a valid layer stack.</source>
        <translation>Der ausgewählte Varnak-Konstruktionstyp &apos;%1&apos; enthält keinen gültigen Schichtaufbau.</translation>
    </message>
    <message>
        <source>Construction &apos;%1&apos; references unknown Varnak material id %2.</source>
        <translation>Die Konstruktion &apos;%1&apos; verweist auf die unbekannte Varnak-Material-ID %2.</translation>
    </message>
    <message>
        <source>Material mapping failed for Varnak material &apos;%1&apos;.</source>
        <translation>Die Zuordnung des Varnak-Materials &apos;%1&apos; ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Mapped Varnak material &apos;%1&apos; (id %2) to Hygrion material &apos;%3&apos; from %4.</source>
        <translation>Varnak-Material &apos;%1&apos; (ID %2) dem Hygrion-Material &apos;%3&apos; aus %4 zugeordnet.</translation>
    </message>
    <message>
        <source>Prepared wizard seed for Varnak construction &apos;%1&apos; with %2 layers.</source>
        <translation>Assistentenvorgabe für die Varnak-Konstruktion &apos;%1&apos; mit %2 Schichten vorbereitet.</translation>
    </message>
    <message>
        <source>Imported from Varnak construction &apos;%1&apos;.</source>
        <translation>Importiert aus der Varnak-Konstruktion &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Orientation: %1 deg, inclination: %2 deg, opaque area: %3 m2, window area: %4 m2.</source>
        <translation>Orientierung: %1 Grad, Neigung: %2 Grad, opake Fläche: %3 m2, Fensterfläche: %4 m2.</translation>
    </message>
    <message>
        <source>1.4 - severe exposure, building height &lt; 10 m</source>
        <translation>1.4 - starke Exposition, Gebäudehöhe &lt; 10 m</translation>
    </message>
    <message>
        <source>1.4 - severe exposure, building height 10 m to 20 m</source>
        <translation>1.4 - starke Exposition, Gebäudehöhe 10 m bis 20 m</translation>
    </message>
    <message>
        <source>1.0 - medium exposure, building height &lt; 10 m</source>
        <translation>1.0 - mittlere Exposition, Gebäudehöhe &lt; 10 m</translation>
    </message>
    <message>
        <source>1.2 - medium exposure, building height 10 m to 20 m</source>
        <translation>1.2 - mittlere Exposition, Gebäudehöhe 10 m bis 20 m</translation>
    </message>
    <message>
        <source>0.7 - sheltered exposure, building height &lt; 10 m</source>
        <translation>0.7 - geschützte Lage, Gebäudehöhe &lt; 10 m</translation>
    </message>
    <message>
        <source>1.0 - sheltered exposure, building height 10 m to 20 m</source>
        <translation>1.0 - geschützte Lage, Gebäudehöhe 10 m bis 20 m</translation>
    </message>
    <message>
        <source>1.5 - building height &gt; 20 m, all exposure types</source>
        <translation>1.5 - Gebäudehöhe &gt; 20 m, alle Expositionsarten</translation>
    </message>
    <message>
        <source>0.35 - below steep-slope roof</source>
        <translation>0.35 - unter Steildach</translation>
    </message>
    <message>
        <source>0.50 - below low-slope roof</source>
        <translation>0.50 - unter flach geneigtem Dach</translation>
    </message>
    <message>
        <source>1.00 - subject to runoff</source>
        <translation>1.00 - mit Ablaufwasser</translation>
    </message>
    <message>
        <source>Import of this project format is not available yet.</source>
        <translation>Der Import dieses Projektformats ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Frame %1</source>
        <translation>Abbildung %1</translation>
    </message>
    <message>
        <source>AsciiDoc</source>
        <translation>AsciiDoc</translation>
    </message>
    <message>
        <source>AsciiDoc file (*.adoc)</source>
        <translation>AsciiDoc-Datei (*.adoc)</translation>
    </message>
    <message>
        <source>Exported: %1</source>
        <translation>Exportiert: %1</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Abbildung</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML file (*.html *.htm)</source>
        <translation>HTML-Datei (*.html *.htm)</translation>
    </message>
    <message>
        <source>Cannot decode embedded PNG image.</source>
        <translation>Das eingebettete PNG-Bild kann nicht dekodiert werden.</translation>
    </message>
    <message>
        <source>OpenDocument Text</source>
        <translation>OpenDocument-Text</translation>
    </message>
    <message>
        <source>OpenDocument Text file (*.odt)</source>
        <translation>OpenDocument-Textdatei (*.odt)</translation>
    </message>
</context>
<context>
    <name>HyrProjectHandler</name>
    <message>
        <source>File &apos;%1&apos; does not exist or permissions are missing for accessing the file.</source>
        <translation>Die Datei &apos;%1&apos; existiert nicht, oder die Rechte für den Zugriff fehlen.</translation>
    </message>
    <message>
        <source>std::exception caught: %1</source>
        <translation>std::exception abgefangen: %1</translation>
    </message>
    <message>
        <source>Report sketch settings file &apos;%1&apos; could not be read; default sketch settings are used.</source>
        <translation>Die Datei der Skizzeneinstellungen für Berichte &apos;%1&apos; konnte nicht gelesen werden; die Standardeinstellungen werden verwendet.</translation>
    </message>
    <message>
        <source>Error reading project &apos;%1&apos;</source>
        <translation>Fehler beim Lesen des Projekts &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Cannot create backup file &apos;%1&apos; (path does not exists or missing permissions).</source>
        <translation>Die Sicherungsdatei &apos;%1&apos; kann nicht angelegt werden (der Pfad existiert nicht, oder Rechte fehlen).</translation>
    </message>
    <message>
        <source>Cannot write report sketch settings file &apos;%1&apos;.</source>
        <translation>Die Datei der Skizzeneinstellungen für Berichte &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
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
        <source>Climate data file &apos;%1&apos; of climate condition &apos;%2&apos; does not exist.</source>
        <translation>Die Klimadatendatei &apos;%1&apos; der Klimabedingung &apos;%2&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>Climate data container &apos;%1&apos; does not exist.</source>
        <translation>Der Klimadatencontainer &apos;%1&apos; existiert nicht.</translation>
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
    <message>
        <source>Not written to project file &apos;%1&apos;: %2.</source>
        <translation>Nicht in die Projektdatei &apos;%1&apos; geschrieben: %2.</translation>
    </message>
    <message>
        <source>the comment &apos;%1&apos; in element &apos;%2&apos;: an element that holds a text keeps no comment</source>
        <translation>der Kommentar &apos;%1&apos; im Element &apos;%2&apos;: ein Element, das einen Text enthält, behält keinen Kommentar</translation>
    </message>
    <message>
        <source>the processing instruction &apos;%1&apos; in element &apos;%2&apos;: an element that holds a text keeps no processing instruction</source>
        <translation>die Verarbeitungsanweisung &apos;%1&apos; im Element &apos;%2&apos;: ein Element, das einen Text enthält, behält keine Verarbeitungsanweisung</translation>
    </message>
    <message>
        <source>&apos;%1&apos; in element &apos;%2&apos;: only comments and processing instructions are kept there</source>
        <translation>&apos;%1&apos; im Element &apos;%2&apos;: dort bleiben nur Kommentare und Verarbeitungsanweisungen erhalten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; outside the root element: only comments and processing instructions are kept there</source>
        <translation>&apos;%1&apos; außerhalb des Wurzelelements: dort bleiben nur Kommentare und Verarbeitungsanweisungen erhalten</translation>
    </message>
</context>
<context>
    <name>HyrProjectDescriptionEditWidget</name>
    <message>
        <source>Project description</source>
        <translation>Projektbeschreibung</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>HyrProjectInformationEditWidget</name>
    <message>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Project name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Standort:</translation>
    </message>
    <message>
        <source>Construction ID:</source>
        <translation>Konstruktions-ID:</translation>
    </message>
    <message>
        <source>Editor/User:</source>
        <translation>Bearbeiter/Benutzer:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>HyrProjectPropertiesView</name>
    <message>
        <source>Location climate report</source>
        <translation>Bericht zum Standortklima</translation>
    </message>
    <message>
        <source>The location climate report is not available yet.</source>
        <translation>Der Bericht zum Standortklima ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Copy climate file</source>
        <translation>Klimadatei kopieren</translation>
    </message>
    <message>
        <source>Save the project first: climate files are copied into the folder &apos;climate&apos; beside the project file.</source>
        <translation>Bitte speichern Sie das Projekt zuerst: Klimadateien werden in den Ordner &apos;climate&apos; neben der Projektdatei kopiert.</translation>
    </message>
    <message>
        <source>Copy climate file to</source>
        <translation>Klimadatei kopieren nach</translation>
    </message>
    <message>
        <source>Climate data files (*.ccd *.tsv *.csv);;All files (*.*)</source>
        <translation>Klimadatendateien (*.ccd *.tsv *.csv);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>The climate file could not be copied to &apos;%1&apos;.</source>
        <translation>Die Klimadatei konnte nicht nach &apos;%1&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Eingabedaten</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>HyrProjectImportClimateSelectionDialog</name>
    <message>
        <source>%L1 Deg</source>
        <translation>%L1 Grad</translation>
    </message>
    <message>
        <source>Select climate data</source>
        <translation>Klimadaten auswählen</translation>
    </message>
    <message>
        <source>HYGRION supports now climate station data files. Please select a weather station/climate data file from the list below:</source>
        <translation>HYGRION unterstützt jetzt Klimastationsdateien. Bitte wählen Sie eine Wetterstation/Klimadatendatei aus der folgenden Liste:</translation>
    </message>
    <message>
        <source>&lt;p&gt;In the list below, please check all climate conditions that shall be substituted by data from the weather file. Solar radiation data &lt;i&gt;must&lt;/i&gt; be used from weather station files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bitte markieren Sie in der folgenden Liste alle Klimarandbedingungen, die durch Daten der Wetterdatei ersetzt werden sollen. Strahlungsdaten &lt;i&gt;müssen&lt;/i&gt; aus Wetterstationsdateien verwendet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Climate Condition</source>
        <translation>Klimarandbedingung</translation>
    </message>
    <message>
        <source>No weather data selected/custom weather data path</source>
        <translation>Keine Wetterdaten gewählt/eigener Pfad zu Wetterdaten</translation>
    </message>
    <message>
        <source>City/Country</source>
        <translation>Ort/Land</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>HyrProjectImportDialog</name>
    <message>
        <source>Import Hygrion 5 project...</source>
        <translation>Hygrion-5-Projekt importieren...</translation>
    </message>
    <message>
        <source>Open converted project</source>
        <translation>Konvertiertes Projekt öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Converting HYGRION 5 project:
%1</source>
        <translation>HYGRION-5-Projekt wird konvertiert:
%1</translation>
    </message>
    <message>
        <source>Reading &apos;%1&apos;</source>
        <translation>Lese &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Converter error</source>
        <translation>Fehler beim Konvertieren</translation>
    </message>
    <message>
        <source>Cannot open/read project file &apos;%1&apos;.</source>
        <translation>Projektdatei &apos;%1&apos; kann nicht geöffnet/gelesen werden.</translation>
    </message>
    <message>
        <source>Error during project conversion. Detailed error message:</source>
        <translation>Fehler beim Konvertieren des Projekts. Ausführliche Fehlermeldung:</translation>
    </message>
    <message>
        <source>Missing file version number, conversion may fail for too old projects.</source>
        <translation>Versionsnummer der Datei fehlt, bei zu alten Projekten kann die Konvertierung fehlschlagen.</translation>
    </message>
    <message>
        <source>Minimum supported project version number is 5.8.x (current %1).
</source>
        <translation>Die kleinste unterstützte Projektversion ist 5.8.x (vorliegend %1).
</translation>
    </message>
    <message>
        <source>Please use HYGRION 5 to upgrade older projects to at least version 5.8
before importing them to HYGRION 6!</source>
        <translation>Bitte ältere Projekte mit HYGRION 5 auf mindestens Version 5.8 aktualisieren,
bevor sie in HYGRION 6 importiert werden!</translation>
    </message>
    <message>
        <source>Line %1 is not valid UTF-8 text, read as ISO 8859-15.</source>
        <translation>Zeile %1 ist kein gültiger UTF-8-Text, als ISO 8859-15 gelesen.</translation>
    </message>
    <message>
        <source>Line %1 in section %2 is not used by the import, ignored: &apos;%3&apos;</source>
        <translation>Zeile %1 im Abschnitt %2 wird beim Import nicht verwendet und übergangen: &apos;%3&apos;</translation>
    </message>
    <message>
        <source>A line of the embedded material &apos;%1&apos; is not used by the import, ignored: &apos;%2&apos;</source>
        <translation>Eine Zeile des eingebetteten Materials &apos;%1&apos; wird beim Import nicht verwendet und übergangen: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>The value of line %1 in section %2 is not understood (known: %3), the default is taken: &apos;%4&apos;</source>
        <translation>Der Wert der Zeile %1 im Abschnitt %2 wird nicht verstanden (bekannt: %3), die Vorgabe wird übernommen: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Referencing climate condition &apos;%1&apos; from boundary condition &apos;%2&apos;</source>
        <translation>Randbedingung &apos;%2&apos; verweist auf Klimarandbedingung &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Referencing climate condition &apos;%1&apos; from field condition &apos;%2&apos;</source>
        <translation>Feldbedingung &apos;%2&apos; verweist auf Klimarandbedingung &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Material definition &apos;%1&apos; not converted, removing assignment to it.</source>
        <translation>Materialdefinition &apos;%1&apos; nicht konvertiert, ihre Zuweisung wird entfernt.</translation>
    </message>
    <message>
        <source>Initial condition definition &apos;%1&apos; not converted, removing assignment to it.</source>
        <translation>Anfangsbedingung &apos;%1&apos; nicht konvertiert, ihre Zuweisung wird entfernt.</translation>
    </message>
    <message>
        <source>Field condition definition &apos;%1&apos; not converted, removing assignment to it.</source>
        <translation>Feldbedingung &apos;%1&apos; nicht konvertiert, ihre Zuweisung wird entfernt.</translation>
    </message>
    <message>
        <source>Contact condition definition &apos;%1&apos; not converted, removing assignment to it.</source>
        <translation>Kontaktbedingung &apos;%1&apos; nicht konvertiert, ihre Zuweisung wird entfernt.</translation>
    </message>
    <message>
        <source>Output definition &apos;%1&apos; not converted, removing assignment to it.</source>
        <translation>Ausgabedefinition &apos;%1&apos; nicht konvertiert, ihre Zuweisung wird entfernt.</translation>
    </message>
    <message>
        <source>On-off %1-%2</source>
        <translation>Ein-Aus %1-%2</translation>
    </message>
    <message>
        <source>Creating SCHEDULE: %1</source>
        <translation>Erzeuge ZEITPLAN: %1</translation>
    </message>
    <message>
        <source>Invalid or unrecognized type &apos;%2&apos; in boundary condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Typ &apos;%2&apos; in Randbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid or unrecognized kind &apos;%2&apos; in boundary condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültige oder unbekannte Art &apos;%2&apos; in Randbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid START_TIME or END_TIME parameters in boundary condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültige Parameter START_TIME oder END_TIME in Randbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid or unrecognized type &apos;%2&apos; in climate condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Typ &apos;%2&apos; in Klimarandbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Importing CLIMATE_CONDITIONS section...</source>
        <translation>Importiere Abschnitt CLIMATE_CONDITIONS...</translation>
    </message>
    <message>
        <source>Importing BOUNDARY_CONDITIONS section...</source>
        <translation>Importiere Abschnitt BOUNDARY_CONDITIONS...</translation>
    </message>
    <message>
        <source>Generating INTERFACES...</source>
        <translation>Erzeuge SCHNITTSTELLEN...</translation>
    </message>
    <message>
        <source>Importing FIELD_CONDITIONS section...</source>
        <translation>Importiere Abschnitt FIELD_CONDITIONS...</translation>
    </message>
    <message>
        <source>Importing CONTACT_CONDITIONS section...</source>
        <translation>Importiere Abschnitt CONTACT_CONDITIONS...</translation>
    </message>
    <message>
        <source>Importing INITIAL_CONDITIONS section...</source>
        <translation>Importiere Abschnitt INITIAL_CONDITIONS...</translation>
    </message>
    <message>
        <source>Importing DEFAULT_CONDITIONS section...</source>
        <translation>Importiere Abschnitt DEFAULT_CONDITIONS...</translation>
    </message>
    <message>
        <source>Invalid or unrecognized type &apos;%2&apos; in contact condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Typ &apos;%2&apos; in Kontaktbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid or unrecognized kind &apos;%2&apos; in contact condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültige oder unbekannte Art &apos;%2&apos; in Kontaktbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid or unrecognized function &apos;%2&apos; in contact condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültige oder unbekannte Funktion &apos;%2&apos; in Kontaktbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Error parsing function &apos;%2&apos; in contact condition definition &apos;%1&apos;, skipped</source>
        <translation>Fehler beim Lesen der Funktion &apos;%2&apos; in Kontaktbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Grid: %1/%2/%3</source>
        <translation>Gitter: %1/%2/%3</translation>
    </message>
    <message>
        <source>Assignments:</source>
        <translation>Zuweisungen:</translation>
    </message>
    <message>
        <source>Unknown assignment type &apos;%1&apos;.</source>
        <translation>Unbekannter Zuweisungstyp &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Range %2 of &apos;%1&apos; lies outside the grid&apos;s %3 rows, skipped.</source>
        <translation>Bereich %2 von &apos;%1&apos; liegt außerhalb der %3 Zeilen des Gitters, übersprungen.</translation>
    </message>
    <message>
        <source>Assignment of &apos;%1&apos; to ELEMENT is not possible for type &apos;%2&apos;, skipped.</source>
        <translation>Zuweisung von &apos;%1&apos; an ELEMENT ist für den Typ &apos;%2&apos; nicht möglich, übersprungen.</translation>
    </message>
    <message>
        <source>&amp;nbsp;&amp;nbsp;%1 : %2 : %3</source>
        <translation>&amp;nbsp;&amp;nbsp;%1 : %2 : %3</translation>
    </message>
    <message>
        <source>Invalid or unrecognized type &apos;%2&apos; in field condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Typ &apos;%2&apos; in Feldbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid FLOW_DIRECTION &apos;%2&apos; in field condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültige FLOW_DIRECTION &apos;%2&apos; in Feldbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid START_TIME or END_TIME parameters in field condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültige Parameter START_TIME oder END_TIME in Feldbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Balance equation module: %1</source>
        <translation>Bilanzgleichungsmodul: %1</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Simulation time: start in year %1, at %2 s, duration %3</source>
        <translation>Simulationszeit: Beginn im Jahr %1, bei %2 s, Dauer %3</translation>
    </message>
    <message>
        <source>Invalid or unrecognized type &apos;%2&apos; in initial condition definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Typ &apos;%2&apos; in Anfangsbedingung &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Reference error (bc references from interace not in bc list)</source>
        <translation>Verweisfehler (Randbedingungsverweis der Schnittstelle nicht in der Liste der Randbedingungen)</translation>
    </message>
    <message>
        <source>Invalid parameter &apos;SURABSOR&apos; in BC &apos;%1&apos;</source>
        <translation>Ungültiger Parameter &apos;SURABSOR&apos; in Randbedingung &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Parameter &apos;SURABSOR&apos; in BC &apos;%1&apos; differs from previously defined adsorption coefficient for same surface/interface, skipped.</source>
        <translation>Parameter &apos;SURABSOR&apos; in Randbedingung &apos;%1&apos; weicht vom zuvor definierten Absorptionsgrad derselben Oberfläche/Schnittstelle ab, übersprungen.</translation>
    </message>
    <message>
        <source>Unknown wall reference with name &apos;%1&apos; referenced from BC &apos;%2&apos;</source>
        <translation>Unbekannte Wand &apos;%1&apos;, auf die Randbedingung &apos;%2&apos; verweist</translation>
    </message>
    <message>
        <source>Invalid/missing INCLINATION or ORIENTATION parameter in wall definition &apos;%1&apos;</source>
        <translation>Ungültiger/fehlender Parameter INCLINATION oder ORIENTATION in Wanddefinition &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Importing MATERIALS section...</source>
        <translation>Importiere Abschnitt MATERIALS...</translation>
    </message>
    <message>
        <source>Material reference &apos;%1&apos; without file path, skipped.</source>
        <translation>Materialverweis &apos;%1&apos; ohne Dateipfad, übersprungen.</translation>
    </message>
    <message>
        <source>Material reference: &apos;%1&apos;</source>
        <translation>Materialverweis: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--&gt; %1</source>
        <translation>--&gt; %1</translation>
    </message>
    <message>
        <source>Embedded material without name, named &apos;Unnamed material&apos;.</source>
        <translation>Eingebettetes Material ohne Namen, benannt als &apos;Unnamed material&apos;.</translation>
    </message>
    <message>
        <source>Importing GRIDS section...</source>
        <translation>Importiere Abschnitt GRIDS...</translation>
    </message>
    <message>
        <source>Invalid grid definition &apos;%1&apos;, skipped</source>
        <translation>Ungültige Rasterdefinition &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Importing FILES section...</source>
        <translation>Importiere Abschnitt FILES...</translation>
    </message>
    <message>
        <source>Invalid format reference from output file definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger Formatverweis in Ausgabedatei &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid or unrecognized field type &apos;%2&apos; in output file definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Feldtyp &apos;%2&apos; in Ausgabedatei &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid or unrecognized flux type &apos;%2&apos; in output file definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Flusstyp &apos;%2&apos; in Ausgabedatei &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Invalid or unrecognized space or time type in output file definition &apos;%1&apos;, skipped</source>
        <translation>Ungültiger oder unbekannter Orts- oder Zeittyp in Ausgabedatei &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Missing output grid in output file definition &apos;%1&apos;, skipped</source>
        <translation>Fehlendes Ausgaberaster in Ausgabedatei &apos;%1&apos;, übersprungen</translation>
    </message>
    <message>
        <source>Some output file formats had binary output format selected. This has been changed to ASCII output format.</source>
        <translation>Einige Ausgabeformate verwendeten das Binärformat. Es wurde durch das ASCII-Format ersetzt.</translation>
    </message>
    <message>
        <source>Output time unit &apos;%1&apos; is no unit of time, kept &apos;%2&apos;.</source>
        <translation>Ausgabezeiteinheit &apos;%1&apos; ist keine Zeiteinheit, &apos;%2&apos; beibehalten.</translation>
    </message>
    <message>
        <source>Select target project file path</source>
        <translation>Pfad der neuen Projektdatei wählen</translation>
    </message>
    <message>
        <source>Hygrion Project files (*.h6p)</source>
        <translation>Hygrion-Projektdateien (*.h6p)</translation>
    </message>
    <message>
        <source>Unknown balance equation &apos;%1&apos; in line &apos;%2&apos;, ignored.</source>
        <translation>Unbekannte Bilanzgleichung &apos;%1&apos; in Zeile &apos;%2&apos;, ignoriert.</translation>
    </message>
    <message>
        <source>Balance equation &apos;AIR&apos; in line &apos;%1&apos; is no part of the module %2, ignored.</source>
        <translation>Die Bilanzgleichung &apos;AIR&apos; in Zeile &apos;%1&apos; ist kein Teil des Moduls %2, ignoriert.</translation>
    </message>
    <message>
        <source>Material file &apos;%1&apos; holds this material already and is used as it is.</source>
        <translation>Die Materialdatei &apos;%1&apos; enthält dieses Material bereits und wird so verwendet.</translation>
    </message>
    <message>
        <source>Material file &apos;%1&apos; exists with other content and stays as it is; the material takes the next free number.</source>
        <translation>Die Materialdatei &apos;%1&apos; gibt es mit anderem Inhalt; sie bleibt unverändert, und das Material erhält die nächste freie Nummer.</translation>
    </message>
    <message>
        <source>The converted project cannot be read back:</source>
        <translation>Das konvertierte Projekt kann nicht wieder gelesen werden:</translation>
    </message>
    <message>
        <source>The solver accepts the converted project.</source>
        <translation>Der Löser nimmt das konvertierte Projekt an.</translation>
    </message>
    <message>
        <source>The solver refuses the converted project as it is written, for these reasons; mend them in the editor (the project check lists them too):</source>
        <translation>Der Löser lehnt das konvertierte Projekt, wie es geschrieben ist, aus diesen Gründen ab; beheben Sie sie im Editor (die Projektprüfung nennt sie ebenfalls):</translation>
    </message>
    <message>
        <source>The solver&apos;s trial of the converted project could not run: %1</source>
        <translation>Die Probe des Lösers mit dem konvertierten Projekt konnte nicht laufen: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>HyrSettings</name>
    <message>
        <source>Built-in climate data directory &apos;%1&apos; does not exist or is not accessible.</source>
        <translation>Das Verzeichnis der mitgelieferten Klimadaten &apos;%1&apos; existiert nicht oder ist nicht zugänglich.</translation>
    </message>
    <message>
        <source>User climate data directory &apos;%1&apos; does not exist and cannot be created (permission denied?).</source>
        <translation>Das Verzeichnis der Nutzerklimadaten &apos;%1&apos; existiert nicht und kann nicht angelegt werden (keine Berechtigung?).</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Wetterstation: %1</translation>
    </message>
    <message>
        <source>Error reading climate data file &apos;%1&apos;.</source>
        <translation>Fehler beim Lesen der Klimadatendatei &apos;%1&apos;.</translation>
    </message>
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
    <name>ReportFrameItemChart</name>
    <message>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
    </message>
</context>
<context>
    <name>ReportFrameItemLineDataChart</name>
    <message>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
    </message>
</context>
<context>
    <name>ReportFrameItemTimeLineDataChart</name>
    <message>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
    </message>
</context>
<context>
    <name>ReportFrameItemTimeLineDataMultiChart</name>
    <message>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
    </message>
</context>
<context>
    <name>ReportFrameItemBarDataChart</name>
    <message>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
    </message>
</context>
<context>
    <name>ReportFrameItemTimeLineDataMultiChartVertical</name>
    <message>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
    </message>
</context>
<context>
    <name>HyrWelcomeScreen</name>
    <message>
        <source>Link &apos;%1&apos; not opened.</source>
        <translation>Der Verweis &apos;%1&apos; wurde nicht geöffnet.</translation>
    </message>
    <message>
        <source>Invalid version &apos;%1&apos; in update information.</source>
        <translation>Ungültige Version &apos;%1&apos; in der Aktualisierungsinformation.</translation>
    </message>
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
    <message>
        <source>Example wall: coarse grid with one element per layer (HygrionDiscretiser refines it); a year of heat and moisture under a synthetic climate (climate/generate_synthetic_year.py)</source>
        <translation>Beispielwand: grobes Gitter mit einem Element je Schicht (HygrionDiscretiser verfeinert es); ein Jahr Wärme- und Feuchtetransport unter einem synthetischen Klima (climate/generate_synthetic_year.py)</translation>
    </message>
    <message>
        <source>Example: a solid masonry wall insulated from the inside with capillary active calcium silicate, on the De Bilt climate of 2000 (measured rain and radiation) with driving rain on its west face, three years; the four assessments (moisture accumulation of the wall and of each layer, mould at the inner surface, frost).</source>
        <translation>Beispiel: eine massive Mauerwerkswand, von innen mit kapillaraktivem Calciumsilikat gedämmt, im Klima von De Bilt des Jahres 2000 (gemessener Regen und gemessene Strahlung) mit Schlagregen auf der Westseite, drei Jahre; die vier Bewertungen (langfristige Auffeuchtung der Wand und jeder Schicht, Schimmelpilzwachstum an der Innenoberfläche, Frost).</translation>
    </message>
    <message>
        <source>Example: a vapour-open timber-frame wall with wood fibre insulation on the Chicago O&apos;Hare climate of 2017 (cold winters), three years; moisture accumulation and mould at the inner surface.</source>
        <translation>Beispiel: eine diffusionsoffene Holzrahmenwand mit Holzfaserdämmung im Klima von Chicago O&apos;Hare des Jahres 2017 (kalte Winter), drei Jahre; langfristige Auffeuchtung und Schimmelpilzwachstum an der Innenoberfläche.</translation>
    </message>
    <message>
        <source>Example: the outer corner of the masonry wall with interior insulation (example InteriorInsulation_DeBilt) in 2D, the legs facing west and south, on the De Bilt climate of 2000 with driving rain, one year; the inner corner is the coldest and dampest place of the inner surface.</source>
        <translation>Beispiel: die Außenecke der innen gedämmten Mauerwerkswand (Beispiel InteriorInsulation_DeBilt) in 2D, die Schenkel nach Westen und Süden gerichtet, im Klima von De Bilt des Jahres 2000 mit Schlagregen, ein Jahr; die Innenecke ist die kälteste und feuchteste Stelle der Innenoberfläche.</translation>
    </message>
    <message>
        <source>Validation case HAMSTAD benchmark 3 (Hagentoft et al. 2004): air flow through a lightweight wall, 100 days. The benchmark publishes its reference solutions as curves: the validation script of the sources (scripts/validate) prints the moisture content, the temperature in the middle and the air flux over time, and the closure of the moisture balance.</source>
        <translation>Validierungsfall HAMSTAD-Benchmark 3 (Hagentoft et al. 2004): Luftströmung durch eine Leichtbauwand, 100 Tage. Der Benchmark veröffentlicht seine Referenzlösungen als Kurven: Das Validierungsskript der Quellen (scripts/validate) gibt den Feuchtegehalt, die Temperatur in der Mitte und den Luftstrom über der Zeit sowie den Bilanzschluss der Feuchte aus.</translation>
    </message>
    <message>
        <source>Validation case HAMSTAD benchmark 5 (Hagentoft et al. 2004): capillary active inside insulation of a brick wall, 150 days. The benchmark publishes its reference solutions as curves: the validation script of the sources (scripts/validate) prints the moisture content of the three layers and the closure of the moisture balance.</source>
        <translation>Validierungsfall HAMSTAD-Benchmark 5 (Hagentoft et al. 2004): kapillaraktive Innendämmung einer Ziegelwand, 150 Tage. Der Benchmark veröffentlicht seine Referenzlösungen als Kurven: Das Validierungsskript der Quellen (scripts/validate) gibt den Feuchtegehalt der drei Schichten und den Bilanzschluss der Feuchte aus.</translation>
    </message>
    <message>
        <source>Validation case EN 15026:2007 Annex A: moisture uptake of a semi-infinite column of the benchmark material, one year. The validation script of the sources (scripts/validate) compares the moisture and temperature profiles after 7, 30 and 365 days with the bands of the standard.</source>
        <translation>Validierungsfall EN 15026:2007 Anhang A: Feuchteaufnahme einer halbunendlichen Säule des Prüfmaterials, ein Jahr. Das Validierungsskript der Quellen (scripts/validate) vergleicht die Feuchte- und Temperaturprofile nach 7, 30 und 365 Tagen mit den Bändern der Norm.</translation>
    </message>
</context>
<context>
    <name>HyrInput2DConstructionDialog</name>
    <message>
        <source>VOID</source>
        <translation>Hohlraum</translation>
    </message>
    <message>
        <source>AutoGrid: %1 x-lines [%2], %3 y-lines [%4]</source>
        <translation>Automatisches Raster: %1 x-Linien [%2], %3 y-Linien [%4]</translation>
    </message>
    <message>
        <source>2D Construction Dialog</source>
        <translation>2D-Konstruktionsdialog</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Save Helper Lines</source>
        <translation>Hilfslinien speichern</translation>
    </message>
    <message>
        <source>Load Helper Lines</source>
        <translation>Hilfslinien laden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Add H Guide</source>
        <translation>H-Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Add V Guide</source>
        <translation>V-Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Helper Lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Add Offset Guide</source>
        <translation>Hilfslinie mit Abstand</translation>
    </message>
    <message>
        <source>Material Rectangles</source>
        <translation>Materialrechtecke</translation>
    </message>
    <message>
        <source>Auto Grid</source>
        <translation>Autogitter</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles zeigen</translation>
    </message>
    <message>
        <source>Rect Zoom</source>
        <translation>Rechteckzoom</translation>
    </message>
    <message>
        <source>Move Rectangle Up</source>
        <translation>Rechteck nach oben</translation>
    </message>
    <message>
        <source>Move Rectangle Down</source>
        <translation>Rechteck nach unten</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Material %1</source>
        <translation>Material %1</translation>
    </message>
    <message>
        <source>%1: %2 m x %3 m</source>
        <translation>%1: %2 m x %3 m</translation>
    </message>
    <message>
        <source>Vertical guide: x = %1 m</source>
        <translation>Vertikale Hilfslinie: x = %1 m</translation>
    </message>
    <message>
        <source>Horizontal guide: y = %1 m</source>
        <translation>Horizontale Hilfslinie: y = %1 m</translation>
    </message>
    <message>
        <source>Auto grid: %1 columns, %2 rows</source>
        <translation>Autogitter: %1 Spalten, %2 Zeilen</translation>
    </message>
    <message>
        <source>Move rectangle up</source>
        <translation>Rechteck nach oben verschieben</translation>
    </message>
    <message>
        <source>Move rectangle down</source>
        <translation>Rechteck nach unten verschieben</translation>
    </message>
    <message>
        <source>Add Horizontal Guide</source>
        <translation>Horizontale Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Add Vertical Guide</source>
        <translation>Vertikale Hilfslinie hinzufügen</translation>
    </message>
    <message>
        <source>Position [m]</source>
        <translation>Position [m]</translation>
    </message>
    <message>
        <source>Guide Offset</source>
        <translation>Hilfslinienabstand</translation>
    </message>
    <message>
        <source>Enter the distance and then click at the side of the selected guide to select the direction.</source>
        <translation>Abstand eingeben und dann auf die Seite der gewählten Hilfslinie klicken, auf der die neue Linie liegen soll.</translation>
    </message>
    <message>
        <source>Values must be higher than 0</source>
        <translation>Werte müssen größer als 0 sein</translation>
    </message>
    <message>
        <source>Modify rectangles</source>
        <translation>Rechtecke ändern</translation>
    </message>
    <message>
        <source>Helper Lines (*.hlml)</source>
        <translation>Hilfslinien (*.hlml)</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; exists already. Overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Cannot open file for writing:
%1</source>
        <translation>Datei kann nicht zum Schreiben geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Datei kann nicht geöffnet werden:
%1</translation>
    </message>
    <message>
        <source>Rectangle Size</source>
        <translation>Rechteckgröße</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Must be &gt; 0.</source>
        <translation>Muss &gt; 0 sein.</translation>
    </message>
    <message>
        <source>Add rectangle</source>
        <translation>Rechteck hinzufügen</translation>
    </message>
    <message>
        <source>Resize rectangle</source>
        <translation>Rechteckgröße ändern</translation>
    </message>
    <message>
        <source>Move rectangle</source>
        <translation>Rechteck verschieben</translation>
    </message>
    <message>
        <source>Invalid file format at line %1, column %2:
%3</source>
        <translation>Ungültiges Dateiformat in Zeile %1, Spalte %2:
%3</translation>
    </message>
    <message>
        <source>Invalid root element. Expected &apos;helperLines&apos;.</source>
        <translation>Ungültiges Wurzelelement. Erwartet wird &apos;helperLines&apos;.</translation>
    </message>
    <message>
        <source>Elements nested deeper than %1 levels.</source>
        <translation>Elemente tiefer als %1 Ebenen verschachtelt.</translation>
    </message>
</context>
<context>
    <name>HyrInput2DConstructionGuidesDialog</name>
    <message>
        <source>Helper Lines</source>
        <translation>Hilfslinien</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Move Selected</source>
        <translation>Ausgewählte verschieben</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Ausgewählte entfernen</translation>
    </message>
    <message>
        <source>Must be a valid number.</source>
        <translation>Muss eine gültige Zahl sein.</translation>
    </message>
</context>
<context>
    <name>HyrInput2DConstructionMaterialsDialog</name>
    <message>
        <source>Material Rectangles</source>
        <translation>Materialrechtecke</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Ausgewählte entfernen</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Width [m]</source>
        <translation>Breite [m]</translation>
    </message>
    <message>
        <source>Height [m]</source>
        <translation>Höhe [m]</translation>
    </message>
    <message>
        <source>X [m]</source>
        <translation>X [m]</translation>
    </message>
    <message>
        <source>Y [m]</source>
        <translation>Y [m]</translation>
    </message>
</context>
<context>
    <name>HyrInput2DConstructionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Snap distance</source>
        <translation>Fangabstand</translation>
    </message>
    <message>
        <source>Auto-grid merge tolerance</source>
        <translation>Zusammenfassungstoleranz des Autogitters</translation>
    </message>
    <message>
        <source>Must be &gt; 0.</source>
        <translation>Muss &gt; 0 sein.</translation>
    </message>
    <message>
        <source>Must be &gt;= 0.</source>
        <translation>Muss &gt;= 0 sein.</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWizardDialog</name>
    <message>
        <source>New Project Assistant</source>
        <translation>Assistent für neue Projekte</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>This wizard guides you through the basic steps in setting up a HYGRION simulation project.</source>
        <translation>Dieser Assistent führt Sie durch die grundlegenden Schritte zum Anlegen eines HYGRION-Simulationsprojekts.</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPInfo</name>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>You can enter a description of the project here.</source>
        <translation>Hier können Sie eine Beschreibung des Projekts eingeben.</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPCalculationType</name>
    <message>
        <source>Simulation type</source>
        <translation>Simulationsart</translation>
    </message>
    <message>
        <source>Pure thermal simulation</source>
        <translation>Rein thermische Simulation</translation>
    </message>
    <message>
        <source>Hygrothermal simulation</source>
        <translation>Hygrothermische Simulation</translation>
    </message>
    <message>
        <source>Simulation Time Frame</source>
        <translation>Simulationszeitraum</translation>
    </message>
    <message>
        <source>Start date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>dd.mm.yyyy hh:mm:ss</source>
        <translation>tt.mm.jjjj hh:mm:ss</translation>
    </message>
    <message>
        <source>End date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Calculation setup</source>
        <translation>Berechnungseinstellungen</translation>
    </message>
    <message>
        <source>Please select the type of simulation you want to perform. Further settings, such as the ice calculation, can be made later in the simulation settings.</source>
        <translation>Bitte wählen Sie die Art der Simulation, die Sie durchführen möchten. Weitere Einstellungen wie die Eisberechnung können später in den Simulationseinstellungen vorgenommen werden.</translation>
    </message>
    <message>
        <source>Duration of the simulation.</source>
        <translation>Dauer der Simulation.</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPLocation</name>
    <message>
        <source>%L1 Deg</source>
        <translation>%L1 Grad</translation>
    </message>
    <message>
        <source>the directory is not set</source>
        <translation>das Verzeichnis ist nicht festgelegt</translation>
    </message>
    <message>
        <source>Cannot reference the climate data file &apos;%1&apos; relative to the %2 (%3), the absolute path is stored.</source>
        <translation>Die Klimadatendatei &apos;%1&apos; kann nicht relativ zum Verzeichnis %2 angegeben werden (%3), der absolute Pfad wird gespeichert.</translation>
    </message>
    <message>
        <source>Select location from standard or from user climate database.</source>
        <translation>Standort aus der Standard- oder der Benutzer-Klimadatenbank wählen.</translation>
    </message>
    <message>
        <source>Select climate data and location</source>
        <translation>Klimadaten und Standort wählen</translation>
    </message>
    <message>
        <source>Use of a climate location data file (select in main location dialog) or no climate location data.</source>
        <translation>Eine Klimadatei des Standorts verwenden (im Standortdialog wählen) oder keine Standortklimadaten.</translation>
    </message>
    <message>
        <source>No location data (or to be defined later)</source>
        <translation>Keine Standortdaten (oder später festlegen)</translation>
    </message>
    <message>
        <source>Select location and climatic data</source>
        <translation>Standort und Klimadaten wählen</translation>
    </message>
    <message>
        <source>Select climatic data and the location to use for solar radiation calculation. Alternatively, you can always specify climatic data and location later in the project&apos;s properties view.</source>
        <translation>Wählen Sie die Klimadaten und den Standort für die Berechnung der Sonnenstrahlung. Klimadaten und Standort können auch jederzeit später in der Ansicht der Projekteigenschaften festgelegt werden.</translation>
    </message>
    <message>
        <source>No valid climate data selected.</source>
        <translation>Keine gültigen Klimadaten ausgewählt.</translation>
    </message>
    <message>
        <source>Climate data from user database.</source>
        <translation>Klimadaten aus der Benutzerdatenbank.</translation>
    </message>
    <message>
        <source>Climate data from standard database.</source>
        <translation>Klimadaten aus der Standarddatenbank.</translation>
    </message>
    <message>
        <source>City/Country</source>
        <translation>Stadt/Land</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>This location holds no rain data. The driving rain of the outdoor interface needs it: choose a location with rain data, or expect the project check to name the missing rain.</source>
        <translation>Dieser Standort enthält keine Regendaten. Der Schlagregen der Außenoberfläche braucht sie: Wählen Sie einen Standort mit Regendaten, sonst nennt die Projektprüfung den fehlenden Regen.</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPMaterials</name>
    <message>
        <source>Add materials from database</source>
        <translation>Materialien aus der Datenbank hinzufügen</translation>
    </message>
    <message>
        <source>Materials in Project</source>
        <translation>Materialien im Projekt</translation>
    </message>
    <message>
        <source>Material setup</source>
        <translation>Materialauswahl</translation>
    </message>
    <message>
        <source>Please add all the materials you want to use in this project. If a material is not in the database add a similar one and change the properties later.</source>
        <translation>Bitte fügen Sie alle Materialien hinzu, die Sie in diesem Projekt verwenden möchten. Ist ein Material nicht in der Datenbank, fügen Sie ein ähnliches hinzu und ändern Sie später seine Eigenschaften.</translation>
    </message>
    <message>
        <source>One can add all materials necessary for the current project. </source>
        <translation>Hier können alle für das Projekt nötigen Materialien hinzugefügt werden. </translation>
    </message>
    <message>
        <source>If a material is not included in the database add a similar material and change it later. </source>
        <translation>Ist ein Material nicht in der Datenbank enthalten, fügen Sie ein ähnliches Material hinzu und ändern Sie es später. </translation>
    </message>
    <message>
        <source>If a material was added by mistake, it can also be removed later.</source>
        <translation>Ein versehentlich hinzugefügtes Material kann später wieder entfernt werden.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Additional material</source>
        <translation>Zusätzliches Material</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Ungültige Auswahl</translation>
    </message>
    <message>
        <source>Matched by id</source>
        <translation>Über die ID zugeordnet</translation>
    </message>
    <message>
        <source>Replacement selected</source>
        <translation>Ersatz ausgewählt</translation>
    </message>
    <message>
        <source>Select hygrothermal material</source>
        <translation>Hygrothermisches Material wählen</translation>
    </message>
    <message>
        <source>Id found, but material is not hygrothermal</source>
        <translation>ID gefunden, aber das Material ist nicht hygrothermisch</translation>
    </message>
    <message>
        <source>Id not found in material database</source>
        <translation>ID nicht in der Materialdatenbank gefunden</translation>
    </message>
    <message>
        <source>No source material id</source>
        <translation>Keine ID des Quellmaterials</translation>
    </message>
    <message>
        <source>Select material color</source>
        <translation>Materialfarbe wählen</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>not in the material databases</source>
        <translation>nicht in den Materialdatenbanken</translation>
    </message>
    <message>
        <source>thermal data only: no moisture storage</source>
        <translation>nur thermische Daten: keine Feuchtespeicherung</translation>
    </message>
    <message>
        <source>thermal data only: no moisture transport</source>
        <translation>nur thermische Daten: kein Feuchtetransport</translation>
    </message>
    <message>
        <source>thermal data only</source>
        <translation>nur thermische Daten</translation>
    </message>
    <message>
        <source>the material check finds an error</source>
        <translation>die Materialprüfung findet einen Fehler</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPGeometry</name>
    <message>
        <source>Basic settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Geometry type:</source>
        <translation>Geometrietyp:</translation>
    </message>
    <message>
        <source>Number of rows:</source>
        <translation>Anzahl der Zeilen:</translation>
    </message>
    <message>
        <source>Number of columns:</source>
        <translation>Anzahl der Spalten:</translation>
    </message>
    <message>
        <source>1D construction layer setup</source>
        <translation>Schichtaufbau der 1D-Konstruktion</translation>
    </message>
    <message>
        <source>Create discretisation</source>
        <translation>Diskretisierung erzeugen</translation>
    </message>
    <message>
        <source>Geometry setup</source>
        <translation>Geometrieeinstellungen</translation>
    </message>
    <message>
        <source>Please select the geometry to be used in the project. The geometry type can later be changed by adding rows and columns and changing the rotation-symmetric geometry option.</source>
        <translation>Bitte wählen Sie die Geometrie des Projekts. Der Geometrietyp kann später durch Hinzufügen von Zeilen und Spalten und über die Option der rotationssymmetrischen Geometrie geändert werden.</translation>
    </message>
    <message>
        <source>1D Vertical (Wall)</source>
        <translation>1D vertikal (Wand)</translation>
    </message>
    <message>
        <source>1D Horizontal (Floor/Ceiling/Roof)</source>
        <translation>1D horizontal (Boden/Decke/Dach)</translation>
    </message>
    <message>
        <source>2D (Cartesian Grid)</source>
        <translation>2D (kartesisches Gitter)</translation>
    </message>
    <message>
        <source>3D (Cartesian Grid)</source>
        <translation>3D (kartesisches Gitter)</translation>
    </message>
    <message>
        <source>2D Rotation-Symmetric</source>
        <translation>2D rotationssymmetrisch</translation>
    </message>
    <message>
        <source>3D Rotation-Symmetric</source>
        <translation>3D rotationssymmetrisch</translation>
    </message>
    <message>
        <source>2D construction</source>
        <translation>2D-Konstruktion</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>Thickness in m</source>
        <translation>Dicke in m</translation>
    </message>
    <message>
        <source>Material name</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>Invalid layer thickness</source>
        <translation>Ungültige Schichtdicke</translation>
    </message>
    <message>
        <source>Layer %1 must be thicker than 0 m.</source>
        <translation>Schicht %1 muss dicker als 0 m sein.</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPInterfaces</name>
    <message>
        <source>WizardPage</source>
        <translation>Assistentenseite</translation>
    </message>
    <message>
        <source>Left side is outside</source>
        <translation>Linke Seite ist außen</translation>
    </message>
    <message>
        <source>Setup predefined interfaces</source>
        <translation>Vordefinierte Oberflächen festlegen</translation>
    </message>
    <message>
        <source>Select the boundary conditions/interfaces. For 1D constructions, the interfaces will be already assigned to the sides of the construction.</source>
        <translation>Wählen Sie die Randbedingungen/Oberflächen. Bei 1D-Konstruktionen werden die Oberflächen bereits den Seiten der Konstruktion zugewiesen.</translation>
    </message>
    <message>
        <source>The automatic assignment of interfaces to the construction is only available for 1D geometries. In all other cases, please define interfaces and boundary conditions manually.</source>
        <translation>Die automatische Zuweisung der Oberflächen an die Konstruktion ist nur für 1D-Geometrien möglich. In allen anderen Fällen legen Sie Oberflächen und Randbedingungen bitte von Hand fest.</translation>
    </message>
    <message>
        <source>Skip generation of predefined interfaces</source>
        <translation>Keine vordefinierten Oberflächen erzeugen</translation>
    </message>
    <message>
        <source>Indoor conditions</source>
        <translation>Innenraumbedingungen</translation>
    </message>
    <message>
        <source>German Standard DIN 4108-3 from 2014</source>
        <translation>Deutsche Norm DIN 4108-3 von 2014</translation>
    </message>
    <message>
        <source>WTA 6.2 indoor climate model for normal moisture load</source>
        <translation>WTA-6.2-Innenraumklimamodell für normale Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 indoor climate model for normal moisture load plus 5%</source>
        <translation>WTA-6.2-Innenraumklimamodell für normale Feuchtelast plus 5%</translation>
    </message>
    <message>
        <source>Outdoor conditions</source>
        <translation>Außenbedingungen</translation>
    </message>
    <message>
        <source>German Standard DIN 4108-3 outdoor climate, vertical wall</source>
        <translation>Außenklima nach DIN 4108-3, senkrechte Wand</translation>
    </message>
    <message>
        <source>Dynamic outdoor climate</source>
        <translation>Dynamisches Außenklima</translation>
    </message>
    <message>
        <source>Surface orientation [deg]:</source>
        <translation>Ausrichtung der Oberfläche [Grad]:</translation>
    </message>
    <message>
        <source>Surface inclination [deg]:</source>
        <translation>Neigung der Oberfläche [Grad]:</translation>
    </message>
    <message>
        <source>0 Deg (North)</source>
        <translation>0 Grad (Norden)</translation>
    </message>
    <message>
        <source>90 Deg (East)</source>
        <translation>90 Grad (Osten)</translation>
    </message>
    <message>
        <source>180 Deg (South)</source>
        <translation>180 Grad (Süden)</translation>
    </message>
    <message>
        <source>270 Deg (West)</source>
        <translation>270 Grad (Westen)</translation>
    </message>
    <message>
        <source>0 Deg (facing upwards - roof)</source>
        <translation>0 Grad (nach oben weisend - Dach)</translation>
    </message>
    <message>
        <source>90 Deg (vertical - wall)</source>
        <translation>90 Grad (senkrecht - Wand)</translation>
    </message>
    <message>
        <source>180 Deg (facing downwards)</source>
        <translation>180 Grad (nach unten weisend)</translation>
    </message>
    <message>
        <source>Top side is outside</source>
        <translation>Oberseite ist außen</translation>
    </message>
    <message>
        <source>We have a vertical wall. The interfaces will be assigned to left and right.</source>
        <translation>Es liegt eine senkrechte Wand vor. Die Oberflächen werden links und rechts zugewiesen.</translation>
    </message>
    <message>
        <source>We have a horizontal construction (roof or ceiling). The interfaces will be assigned to top and bottom.</source>
        <translation>Es liegt eine waagerechte Konstruktion vor (Dach oder Decke). Die Oberflächen werden oben und unten zugewiesen.</translation>
    </message>
    <message>
        <source>We don&apos;t have a simple 1D construction. Interfaces will be created but not assigned. Please assign it later in main view.</source>
        <translation>Es liegt keine einfache 1D-Konstruktion vor. Die Oberflächen werden erzeugt, aber nicht zugewiesen. Bitte weisen Sie sie später in der Hauptansicht zu.</translation>
    </message>
    <message>
        <source>Orientation angle out of range.</source>
        <translation>Ausrichtungswinkel außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Inclination angle out of range.</source>
        <translation>Neigungswinkel außerhalb des gültigen Bereichs.</translation>
    </message>
    <message>
        <source>Inside</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Outside</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>The chosen location holds no rain data. The dynamic outdoor climate includes driving rain: the project check will name the missing rain until a location with rain data is chosen or the driving rain of the outdoor interface is switched off.</source>
        <translation>Der gewählte Standort enthält keine Regendaten. Das dynamische Außenklima schließt Schlagregen ein: Die Projektprüfung nennt den fehlenden Regen, bis ein Standort mit Regendaten gewählt oder der Schlagregen der Außenoberfläche abgeschaltet ist.</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPOutputs</name>
    <message>
        <source>Setup predefined outputs</source>
        <translation>Vordefinierte Ausgaben festlegen</translation>
    </message>
    <message>
        <source>Select the outputs you want to create and the associated output grids. The profile outputs will be already assigned to span the initial geometry.</source>
        <translation>Wählen Sie die zu erzeugenden Ausgaben und die zugehörigen Ausgaberaster. Die Profilausgaben werden bereits der gesamten anfänglichen Geometrie zugewiesen.</translation>
    </message>
    <message>
        <source>Skip generation of predefined outputs</source>
        <translation>Keine vordefinierten Ausgaben erzeugen</translation>
    </message>
    <message>
        <source>Predefined outputs (assigned to entire construction)</source>
        <translation>Vordefinierte Ausgaben (der gesamten Konstruktion zugewiesen)</translation>
    </message>
    <message>
        <source>Temperature profile</source>
        <translation>Temperaturprofil</translation>
    </message>
    <message>
        <source>Relative humidity profile</source>
        <translation>Profil der relativen Feuchte</translation>
    </message>
    <message>
        <source>Moisture content profile</source>
        <translation>Feuchtegehaltsprofil</translation>
    </message>
    <message>
        <source>Integral moisture mass</source>
        <translation>Integrale Feuchtemasse</translation>
    </message>
    <message>
        <source>Predefined outputs for 1D constructions (assigned to boundaries)</source>
        <translation>Vordefinierte Ausgaben für 1D-Konstruktionen (den Rändern zugewiesen)</translation>
    </message>
    <message>
        <source>Surface temperature</source>
        <translation>Oberflächentemperatur</translation>
    </message>
    <message>
        <source>Surface relative humidity</source>
        <translation>Relative Feuchte an der Oberfläche</translation>
    </message>
    <message>
        <source>Surface heat flux (total heat flux)</source>
        <translation>Wärmestrom an der Oberfläche (gesamter Wärmestrom)</translation>
    </message>
    <message>
        <source>Output grids</source>
        <translation>Ausgaberaster</translation>
    </message>
    <message>
        <source>Define output frequency for</source>
        <translation>Ausgabehäufigkeit festlegen für</translation>
    </message>
    <message>
        <source>Fields/profiles:</source>
        <translation>Felder/Profile:</translation>
    </message>
    <message>
        <source>Single values:</source>
        <translation>Einzelwerte:</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert wird benötigt.</translation>
    </message>
    <message>
        <source>Fields/Profiles (%1 %2)</source>
        <translation>Felder/Profile (%1 %2)</translation>
    </message>
    <message>
        <source>Single values (%1 %2)</source>
        <translation>Einzelwerte (%1 %2)</translation>
    </message>
    <message>
        <source>Moisture content integral</source>
        <translation>Feuchtegehalt integral</translation>
    </message>
    <message>
        <source>outer surface</source>
        <translation>Außenoberfläche</translation>
    </message>
    <message>
        <source>inner surface</source>
        <translation>Innenoberfläche</translation>
    </message>
    <message>
        <source>Surface temperature - %1</source>
        <translation>Oberflächentemperatur - %1</translation>
    </message>
    <message>
        <source>Surface relative humidity - %1</source>
        <translation>Relative Feuchte an der Oberfläche - %1</translation>
    </message>
    <message>
        <source>Surface heat flux - %1</source>
        <translation>Wärmestrom an der Oberfläche - %1</translation>
    </message>
</context>
<context>
    <name>HyrNewProjectWPAssessments</name>
    <message>
        <source>Setup predefined assessments</source>
        <translation>Vordefinierte Bewertungen festlegen</translation>
    </message>
    <message>
        <source>Select the standard assessments you want to make. For each one selected, the HYGRION solver creates the corresponding outputs. These assessment outputs are used in the output data report to assess the construction.</source>
        <translation>Wählen Sie die Standardbewertungen, die Sie durchführen möchten. Der HYGRION-Löser erzeugt dann die zugehörigen Ausgaben. Diese Bewertungsausgaben können im Ergebnisbericht zur Bewertung der Konstruktion verwendet werden.</translation>
    </message>
    <message>
        <source>Skip assessment setting</source>
        <translation>Keine Bewertungen festlegen</translation>
    </message>
    <message>
        <source>Assessments</source>
        <translation>Bewertungen</translation>
    </message>
    <message>
        <source>Check for long-term moistening of the whole construction according to DIN 4108-3 D.7.2</source>
        <translation>Prüfung auf langfristige Auffeuchtung der Gesamtkonstruktion nach DIN 4108-3 D.7.2</translation>
    </message>
    <message>
        <source>Check for the total construction</source>
        <translation>Prüfung der Gesamtkonstruktion</translation>
    </message>
    <message>
        <source>Check for each single layer</source>
        <translation>Prüfung jeder einzelnen Schicht</translation>
    </message>
    <message>
        <source>Damage risk checks</source>
        <translation>Prüfung auf Schadensrisiken</translation>
    </message>
    <message>
        <source>Check for possible damage due to ice formation according to DIN 4108-3 D.7.5</source>
        <translation>Prüfung auf mögliche Schäden durch Eisbildung nach DIN 4108-3 D.7.5</translation>
    </message>
    <message>
        <source>Check for mould growth at the inner surface according to DIN 4108-3 D.7.6</source>
        <translation>Prüfung auf Schimmelpilzwachstum an der Innenoberfläche nach DIN 4108-3 D.7.6</translation>
    </message>
</context>
<context>
    <name>HyrAddUserClimateDialog</name>
    <message>
        <source>User climate data written &apos;%1&apos;.</source>
        <translation>Nutzerklimadaten geschrieben: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Add user climate</source>
        <translation>Nutzerklima hinzufügen</translation>
    </message>
    <message>
        <source>Climate file</source>
        <translation>Klimadatei</translation>
    </message>
    <message>
        <source>Current user climate</source>
        <translation>Aktuelle Nutzerklimadaten</translation>
    </message>
    <message>
        <source>Name and category</source>
        <translation>Name und Kategorie</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>Name and categories</source>
        <translation>Name und Kategorien</translation>
    </message>
    <message>
        <source>The categories will be used as directories. Maximum 4 categories are possible. Empty categories will not be used.</source>
        <translation>Die Kategorien werden als Verzeichnisse verwendet. Es sind höchstens 4 Kategorien möglich. Leere Kategorien werden nicht verwendet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Kategorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Kategorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Kategorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Kategorie 4</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Climate files (*.c6b *.wac *.epw);; All files (*.*)</source>
        <translation>Klimadateien (*.c6b *.wac *.epw);; Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error while loading climate file</source>
        <translation>Fehler beim Laden der Klimadatei</translation>
    </message>
    <message>
        <source>Error while create climate</source>
        <translation>Fehler beim Anlegen des Klimas</translation>
    </message>
    <message>
        <source>Please choose a climate file first.</source>
        <translation>Bitte zuerst eine Klimadatei wählen.</translation>
    </message>
    <message>
        <source>Invalid name or category &apos;%1&apos;.</source>
        <translation>Ungültiger Name oder ungültige Kategorie &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Replace climate file</source>
        <translation>Klimadatei ersetzen</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists already, overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits, überschreiben?</translation>
    </message>
    <message>
        <source>Cannot create climate path &apos;%1&apos;</source>
        <translation>Der Klimapfad &apos;%1&apos; kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>HyrClimateFileInfo</name>
    <message>
        <source>One year, cyclic use.</source>
        <translation>Ein Jahr, zyklische Verwendung.</translation>
    </message>
    <message>
        <source>%1 years, non-cyclic use.</source>
        <translation>%1 Jahre, nicht zyklische Verwendung.</translation>
    </message>
</context>
<context>
    <name>HyrClimateLocationWidget_2</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select location from standard or from user climate database.</source>
        <translation>Standort aus der Standard- oder der Nutzerklimadatenbank wählen.</translation>
    </message>
    <message>
        <source>Select climate data and location</source>
        <translation>Klimadaten und Standort wählen</translation>
    </message>
    <message>
        <source>No climate data</source>
        <translation>Keine Klimadaten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Climate Information Website</source>
        <translation>Webseite mit Klimainformationen</translation>
    </message>
    <message>
        <source>Climate database</source>
        <translation>Klimadatenbank</translation>
    </message>
    <message>
        <source>Climate data file</source>
        <translation>Klimadatendatei</translation>
    </message>
    <message>
        <source>Data file path:</source>
        <translation>Pfad der Datendatei:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Reference with file path relative to project file</source>
        <translation>Referenz mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <source>Reference with absolute file path</source>
        <translation>Referenz mit absolutem Dateipfad</translation>
    </message>
    <message>
        <source>Climate data description</source>
        <translation>Beschreibung der Klimadaten</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Define custom location</source>
        <translation>Eigenen Standort festlegen</translation>
    </message>
    <message>
        <source>Latitude [+90..-90 Deg]:</source>
        <translation>Breitengrad [+90..-90 Grad]:</translation>
    </message>
    <message>
        <source>Longitude [-180..180 Deg]:</source>
        <translation>Längengrad [-180..180 Grad]:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Albedo [0..1]:</source>
        <translation>Albedo [0..1]:</translation>
    </message>
    <message>
        <source>Preview climate data</source>
        <translation>Vorschau der Klimadaten</translation>
    </message>
    <message>
        <source>Latitude in degrees, -90 (south pole) to +90 (north pole).</source>
        <translation>Breitengrad in Grad, -90 (Südpol) bis +90 (Nordpol).</translation>
    </message>
    <message>
        <source>Longitude in degrees -180 (west) to +180 (east).</source>
        <translation>Längengrad in Grad, -180 (West) bis +180 (Ost).</translation>
    </message>
    <message>
        <source>Dry leveled soil - 0.2</source>
        <translation>Trockener, ebener Boden - 0.2</translation>
    </message>
    <message>
        <source>Clay soil - 0.23</source>
        <translation>Lehmboden - 0.23</translation>
    </message>
    <message>
        <source>Light sand - 0.37</source>
        <translation>Heller Sand - 0.37</translation>
    </message>
    <message>
        <source>Coniferous forest - 0.12</source>
        <translation>Nadelwald - 0.12</translation>
    </message>
    <message>
        <source>Deciduous forest - 0.2</source>
        <translation>Laubwald - 0.2</translation>
    </message>
    <message>
        <source>Pavement - 0.15</source>
        <translation>Straßenbelag - 0.15</translation>
    </message>
    <message>
        <source>Red tiles - 0.33</source>
        <translation>Rote Dachziegel - 0.33</translation>
    </message>
    <message>
        <source>Wet medium grained snow - 0.64</source>
        <translation>Nasser, mittelkörniger Schnee - 0.64</translation>
    </message>
    <message>
        <source>Dry new fallen snow - 0.82</source>
        <translation>Trockener Neuschnee - 0.82</translation>
    </message>
    <message>
        <source>Albedo must be between 0 and 1.</source>
        <translation>Die Albedo muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <source>Climate data container files (*.c6b *.epw *.wac);;All files (*.*)</source>
        <translation>Klimadaten-Containerdateien (*.c6b *.epw *.wac);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>No valid climate selected.</source>
        <translation>Kein gültiges Klima gewählt.</translation>
    </message>
    <message>
        <source>User climate data file.</source>
        <translation>Nutzerklimadatendatei.</translation>
    </message>
    <message>
        <source>Climate data from user database.</source>
        <translation>Klimadaten aus der Nutzerdatenbank.</translation>
    </message>
    <message>
        <source>Climate data from standard database.</source>
        <translation>Klimadaten aus der Standarddatenbank.</translation>
    </message>
    <message>
        <source>City/Country</source>
        <translation>Stadt/Land</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>%L1 Deg</source>
        <translation>%L1 Grad</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>HyrClimateTreeSelector</name>
    <message>
        <source>Error in climate data set &apos;%1&apos;.</source>
        <translation>Fehler im Klimadatensatz &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Start level</source>
        <translation>Startebene</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Solarstrahlung</translation>
    </message>
    <message>
        <source>Longwave</source>
        <translation>Langwellige Strahlung</translation>
    </message>
    <message>
        <source>Driving rain</source>
        <translation>Schlagregen</translation>
    </message>
</context>
<context>
    <name>HyrClimateViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Annual mean temperature:</source>
        <translation>Jahresmitteltemperatur:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Annual rain load:</source>
        <translation>Jährliche Regenmenge:</translation>
    </message>
    <message>
        <source>Temperature in [C]</source>
        <translation>Temperatur in [C]</translation>
    </message>
    <message>
        <source>Relative humidity in [%]</source>
        <translation>Relative Luftfeuchte in [%]</translation>
    </message>
    <message>
        <source>Shortwave solar radiation in [W/m2]</source>
        <translation>Kurzwellige Solarstrahlung in [W/m2]</translation>
    </message>
    <message>
        <source>Sky radiation in [W/m2]</source>
        <translation>Himmelsstrahlung in [W/m2]</translation>
    </message>
    <message>
        <source>Rain in [l/m2h]</source>
        <translation>Regen in [l/m2h]</translation>
    </message>
    <message>
        <source>Time in [d]</source>
        <translation>Zeit in [d]</translation>
    </message>
    <message>
        <source>Direct radiation (normal direction)</source>
        <translation>Direktstrahlung (Normalenrichtung)</translation>
    </message>
    <message>
        <source>Diffuse radiation on horizontal surface</source>
        <translation>Diffusstrahlung auf horizontale Fläche</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>Longwave counter radiation</source>
        <translation>Langwellige Gegenstrahlung</translation>
    </message>
    <message>
        <source>Rain on horizontal surface</source>
        <translation>Regen auf horizontale Fläche</translation>
    </message>
</context>
<context>
    <name>HyrUserClimateManager</name>
    <message>
        <source>Manage user climate data</source>
        <translation>Nutzerklimadaten verwalten</translation>
    </message>
    <message>
        <source>Show and remove</source>
        <translation>Anzeigen und entfernen</translation>
    </message>
    <message>
        <source>Add climate</source>
        <translation>Klima hinzufügen</translation>
    </message>
    <message>
        <source>Seite</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>HyrScheduleEditDialog</name>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Number of intervals:</source>
        <translation>Anzahl der Intervalle:</translation>
    </message>
    <message>
        <source>Intervals</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Definition of intervals&lt;/p&gt;&lt;p&gt;Format: Enter time offsets or intervals as &amp;quot;&amp;lt;value&amp;gt; &amp;lt;unit&amp;gt;&amp;quot; strings.&lt;br/&gt;Note: A duration of 0 in the last interval will let this interval run forever.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Definition der Intervalle&lt;/p&gt;&lt;p&gt;Format: Zeitpunkte oder Intervalle als Texte &amp;quot;&amp;lt;Wert&amp;gt; &amp;lt;Einheit&amp;gt;&amp;quot; eingeben.&lt;br/&gt;Hinweis: Eine Dauer von 0 im letzten Intervall lässt dieses Intervall unbegrenzt laufen.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Computed intervals (computed time offsets are converted to the unit of the start time offset)</source>
        <translation>Berechnete Intervalle (berechnete Zeitpunkte werden in die Einheit des Startzeitpunkts umgerechnet)</translation>
    </message>
    <message>
        <source>Edit schedule</source>
        <translation>Zeitplan bearbeiten</translation>
    </message>
    <message>
        <source>Time intervals in which definition becomes active</source>
        <translation>Zeitintervalle, in denen die Definition aktiv ist</translation>
    </message>
    <message>
        <source>Edit output grid</source>
        <translation>Ausgaberaster bearbeiten</translation>
    </message>
    <message>
        <source>Output time intervals and their associated output step sizes</source>
        <translation>Ausgabezeitintervalle und ihre Ausgabeschrittweiten</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte einen ID-Namen eingeben!</translation>
    </message>
    <message>
        <source>The ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Der ID-Name &apos;%1&apos; existiert bereits. Bitte einen anderen ID-Namen wählen!</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Step size</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Interval #%1</source>
        <translation>Intervall #%1</translation>
    </message>
    <message>
        <source>Invalid start time.</source>
        <translation>Ungültige Startzeit.</translation>
    </message>
    <message>
        <source>Invalid duration.</source>
        <translation>Ungültige Dauer.</translation>
    </message>
    <message>
        <source>Invalid end time.</source>
        <translation>Ungültige Endzeit.</translation>
    </message>
    <message>
        <source>Missing step size.</source>
        <translation>Die Schrittweite fehlt.</translation>
    </message>
    <message>
        <source>Invalid step size.</source>
        <translation>Ungültige Schrittweite.</translation>
    </message>
    <message>
        <source>Redundant definition of end time and duration is not allowed.</source>
        <translation>Endzeit und Dauer dürfen nicht zugleich angegeben werden.</translation>
    </message>
    <message>
        <source>Negative duration is not allowed.</source>
        <translation>Eine negative Dauer ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>A duration of zero is only allowed in the last interval.</source>
        <translation>Eine Dauer von null ist nur im letzten Intervall erlaubt.</translation>
    </message>
    <message>
        <source>Either duration or end time is required.</source>
        <translation>Entweder die Dauer oder die Endzeit ist erforderlich.</translation>
    </message>
    <message>
        <source>infinite</source>
        <translation>unbegrenzt</translation>
    </message>
</context>
<context>
    <name>HyrScheduleListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Create a copy of the currently selected definition.</source>
        <translation>Eine Kopie der gewählten Definition anlegen.</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Neuer Zeitplan</translation>
    </message>
    <message>
        <source>New schedule added</source>
        <translation>Neuer Zeitplan hinzugefügt</translation>
    </message>
</context>
<context>
    <name>HyrCCBCListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Adds a new definition</source>
        <translation>Fügt eine neue Definition hinzu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edits currently selected condition</source>
        <translation>Bearbeitet die gewählte Bedingung</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Create a copy of the currently selected definition.</source>
        <translation>Eine Kopie der gewählten Definition anlegen.</translation>
    </message>
    <message>
        <source>New climate data</source>
        <translation>Neue Klimadaten</translation>
    </message>
    <message>
        <source>New boundary condition</source>
        <translation>Neue Randbedingung</translation>
    </message>
    <message>
        <source>Created climate condition '%1'</source>
        <translation>Klimabedingung '%1' angelegt</translation>
    </message>
    <message>
        <source>Created boundary condition '%1'</source>
        <translation>Randbedingung '%1' angelegt</translation>
    </message>
</context>
<context>
    <name>HyrConditionListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Adds a new definition</source>
        <translation>Fügt eine neue Definition hinzu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edits currently selected condition</source>
        <translation>Bearbeitet die gewählte Bedingung</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Create a copy of the currently selected definition.</source>
        <translation>Eine Kopie der gewählten Definition anlegen.</translation>
    </message>
    <message>
        <source>Assign from left</source>
        <translation>Von links zuweisen</translation>
    </message>
    <message>
        <source>Assign from right</source>
        <translation>Von rechts zuweisen</translation>
    </message>
    <message>
        <source>Assign from top</source>
        <translation>Von oben zuweisen</translation>
    </message>
    <message>
        <source>Assign from bottom</source>
        <translation>Von unten zuweisen</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Assigns definition to construction grid</source>
        <translation>Weist die Definition dem Konstruktionsgitter zu</translation>
    </message>
    <message>
        <source>Toggle assignment window</source>
        <translation>Zuweisungsfenster ein-/ausblenden</translation>
    </message>
    <message>
        <source>Simple energy source</source>
        <translation>Einfache Energiequelle</translation>
    </message>
    <message>
        <source>Moisture source</source>
        <translation>Feuchtequelle</translation>
    </message>
    <message>
        <source>Longwave radiation source</source>
        <translation>Langwellige Strahlungsquelle</translation>
    </message>
    <message>
        <source>Air change source</source>
        <translation>Luftwechselquelle</translation>
    </message>
    <message>
        <source>Convective leakage source</source>
        <translation>Konvektive Leckagequelle</translation>
    </message>
    <message>
        <source>Water flow source</source>
        <translation>Wasserströmungsquelle</translation>
    </message>
    <message>
        <source>Simple VOC source</source>
        <translation>Einfache VOC-Quelle</translation>
    </message>
    <message>
        <source>Rain penetration source</source>
        <translation>Quelle für eindringenden Regen</translation>
    </message>
    <message>
        <source>Heat exchanger source</source>
        <translation>Wärmetauscherquelle</translation>
    </message>
    <message>
        <source>Water convection source</source>
        <translation>Wasserkonvektionsquelle</translation>
    </message>
    <message>
        <source>Volume radiation absorption</source>
        <translation>Volumenabsorption von Strahlung</translation>
    </message>
    <message>
        <source>New initial condition</source>
        <translation>Neue Anfangsbedingung</translation>
    </message>
    <message>
        <source>New field condition</source>
        <translation>Neue Feldbedingung</translation>
    </message>
    <message>
        <source>New contact condition</source>
        <translation>Neue Kontaktbedingung</translation>
    </message>
    <message>
        <source>New initial condition added</source>
        <translation>Neue Anfangsbedingung hinzugefügt</translation>
    </message>
    <message>
        <source>New field condition added</source>
        <translation>Neue Feldbedingung hinzugefügt</translation>
    </message>
    <message>
        <source>New contact condition added</source>
        <translation>Neue Kontaktbedingung hinzugefügt</translation>
    </message>
    <message>
        <source>Assigned initial condition '%1'</source>
        <translation>Anfangsbedingung '%1' zugewiesen</translation>
    </message>
    <message>
        <source>Assigned source/sink (field condition) '%1'</source>
        <translation>Quelle/Senke (Feldbedingung) '%1' zugewiesen</translation>
    </message>
    <message>
        <source>Assigned resistance (contact condition) '%1'</source>
        <translation>Widerstand (Kontaktbedingung) '%1' zugewiesen</translation>
    </message>
</context>
<context>
    <name>HyrContactConditionEditDialog</name>
    <message>
        <source>Contact condition</source>
        <translation>Kontaktbedingung</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Resistances</source>
        <translation>Widerstände</translation>
    </message>
    <message>
        <source>Heat transfer resistance:</source>
        <translation>Wärmeübergangswiderstand:</translation>
    </message>
    <message>
        <source>Vapor diffusion permeability (sd-value):</source>
        <translation>Dampfdiffusionswiderstand (sd-Wert):</translation>
    </message>
    <message>
        <source>Liquid water conduction resistance:</source>
        <translation>Flüssigwasserleitwiderstand:</translation>
    </message>
    <message>
        <source>Air permeability resistance:</source>
        <translation>Luftdurchlässigkeitswiderstand:</translation>
    </message>
    <message>
        <source>Foil properties</source>
        <translation>Folieneigenschaften</translation>
    </message>
    <message>
        <source>Foil name</source>
        <translation>Folienname</translation>
    </message>
    <message>
        <source>Vapor diffusion permeability (sd-value)</source>
        <translation>Dampfdiffusionswiderstand (sd-Wert)</translation>
    </message>
    <message>
        <source>Positive direction</source>
        <translation>Positive Richtung</translation>
    </message>
    <message>
        <source>Negative direction</source>
        <translation>Negative Richtung</translation>
    </message>
    <message>
        <source>Model properties</source>
        <translation>Modelleigenschaften</translation>
    </message>
    <message>
        <source>Heat exchange coefficient for still air</source>
        <translation>Wärmeübergangskoeffizient für ruhende Luft</translation>
    </message>
    <message>
        <source>Heat exchange coefficient slope for moving air model</source>
        <translation>Steigung des Wärmeübergangskoeffizienten für bewegte Luft</translation>
    </message>
    <message>
        <source>Heat exchange coefficient exponent for moving air model</source>
        <translation>Exponent des Wärmeübergangskoeffizienten für bewegte Luft</translation>
    </message>
    <message>
        <source>Vapor exchange coefficient for still air</source>
        <translation>Dampfübergangskoeffizient für ruhende Luft</translation>
    </message>
    <message>
        <source>Vapor exchange coefficient slope for moving air model</source>
        <translation>Steigung des Dampfübergangskoeffizienten für bewegte Luft</translation>
    </message>
    <message>
        <source>Vapor exchange coefficient exponent for moving air model</source>
        <translation>Exponent des Dampfübergangskoeffizienten für bewegte Luft</translation>
    </message>
    <message>
        <source>Allow liquid water transport at air/material boundary</source>
        <translation>Flüssigwassertransport an der Grenze Luft/Material zulassen</translation>
    </message>
    <message>
        <source>Allow liquid water transport between an air element and a neighboring material</source>
        <translation>Flüssigwassertransport zwischen einem Luftelement und einem benachbarten Material zulassen</translation>
    </message>
    <message>
        <source>Mass transfer coefficient:</source>
        <translation>Stoffübergangskoeffizient:</translation>
    </message>
    <message>
        <source>The mass transfer coefficient is given with respect to the gas phase VOC concentration.</source>
        <translation>Der Stoffübergangskoeffizient bezieht sich auf die VOC-Konzentration in der Gasphase.</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>A numeric value is required.</source>
        <translation>Ein Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte einen ID-Namen eingeben!</translation>
    </message>
    <message>
        <source>The ID name '%1' exists already. Please select a different ID name!</source>
        <translation>Der ID-Name '%1' existiert bereits. Bitte einen anderen ID-Namen wählen!</translation>
    </message>
    <message>
        <source>Database does not contain adaptive foils.</source>
        <translation>Die Datenbank enthält keine feuchteadaptiven Folien.</translation>
    </message>
    <message>
        <source>User-defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>positive direction</source>
        <translation>positive Richtung</translation>
    </message>
    <message>
        <source>negative direction</source>
        <translation>negative Richtung</translation>
    </message>
    <message>
        <source>Relative Humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>sd-value [m]</source>
        <translation>sd-Wert [m]</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>m2K/W</source>
        <translation>m2K/W</translation>
    </message>
    <message>
        <source>m/s</source>
        <translation>m/s</translation>
    </message>
    <message>
        <source>W/m2K</source>
        <translation>W/m2K</translation>
    </message>
    <message>
        <source>Ws/m3K</source>
        <translation>Ws/m3K</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>s/m</source>
        <translation>s/m</translation>
    </message>
    <message>
        <source>s2/m2</source>
        <translation>s2/m2</translation>
    </message>
</context>
<context>
    <name>HyrFieldConditionEditDialog</name>
    <message>
        <source>Field condition</source>
        <translation>Feldbedingung</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Zeitplan:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Source density</source>
        <translation>Quelldichte</translation>
    </message>
    <message>
        <source>Source (Power)</source>
        <translation>Quelle (Leistung)</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Temperature sensor output (if empty, energy source won&apos;t be limited):</source>
        <translation>Ausgabe des Temperaturfühlers (leer: die Energiequelle wird nicht begrenzt):</translation>
    </message>
    <message>
        <source>Temperature limit:</source>
        <translation>Grenztemperatur:</translation>
    </message>
    <message>
        <source>Control tolerance:</source>
        <translation>Regeltoleranz:</translation>
    </message>
    <message>
        <source>Moisture source density</source>
        <translation>Feuchtequelldichte</translation>
    </message>
    <message>
        <source>Moisture mass flow</source>
        <translation>Feuchtemassenstrom</translation>
    </message>
    <message>
        <source>Minimum moisture content for negative moisture source</source>
        <translation>Minimaler Feuchtegehalt für eine negative Feuchtequelle</translation>
    </message>
    <message>
        <source>Default minimum</source>
        <translation>Standardminimum</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Maximum moisture content for positive moisture source</source>
        <translation>Maximaler Feuchtegehalt für eine positive Feuchtequelle</translation>
    </message>
    <message>
        <source>Default maximum</source>
        <translation>Standardmaximum</translation>
    </message>
    <message>
        <source>Long-wave radiation emission coefficients</source>
        <translation>Emissionsgrade für langwellige Strahlung</translation>
    </message>
    <message>
        <source>X-Direction</source>
        <translation>X-Richtung</translation>
    </message>
    <message>
        <source>Left side [-]:</source>
        <translation>Linke Seite [-]:</translation>
    </message>
    <message>
        <source>Right side [-]:</source>
        <translation>Rechte Seite [-]:</translation>
    </message>
    <message>
        <source>Y-Direction</source>
        <translation>Y-Richtung</translation>
    </message>
    <message>
        <source>Bottom side [-]:</source>
        <translation>Unterseite [-]:</translation>
    </message>
    <message>
        <source>Top side [-]:</source>
        <translation>Oberseite [-]:</translation>
    </message>
    <message>
        <source>Z-Direction</source>
        <translation>Z-Richtung</translation>
    </message>
    <message>
        <source>Back side [-]:</source>
        <translation>Rückseite [-]:</translation>
    </message>
    <message>
        <source>Front side [-]:</source>
        <translation>Vorderseite [-]:</translation>
    </message>
    <message>
        <source>Air change rate</source>
        <translation>Luftwechselrate</translation>
    </message>
    <message>
        <source>Air volume flow</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <source>Air permeance of the “moisture leaks” of the component [m3/m2hPa]:</source>
        <translation>Luftdurchlässigkeit der „Feuchteleckagen“ des Bauteils [m3/m2hPa]:</translation>
    </message>
    <message>
        <source>Height of the continuous air space in building [m]:</source>
        <translation>Höhe des zusammenhängenden Luftraums im Gebäude [m]:</translation>
    </message>
    <message>
        <source>Pressure difference due to mechanical ventilation systems [Pa]:</source>
        <translation>Druckdifferenz durch mechanische Lüftungsanlagen [Pa]:</translation>
    </message>
    <message>
        <source>Air flow direction</source>
        <translation>Richtung des Luftstroms</translation>
    </message>
    <message>
        <source>Flow direction:</source>
        <translation>Strömungsrichtung:</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Anschluss</translation>
    </message>
    <message>
        <source>Interface with rain</source>
        <translation>Anschluss mit Regen</translation>
    </message>
    <message>
        <source>Fraction of normal rain flow [-]</source>
        <translation>Anteil der Schlagregenstromdichte [-]</translation>
    </message>
    <message>
        <source>Thickness direction</source>
        <translation>Dickenrichtung</translation>
    </message>
    <message>
        <source>Heat transfer coefficient from the heat exchanger to the surrounding</source>
        <translation>Wärmeübertragungskoeffizient vom Wärmetauscher an die Umgebung</translation>
    </message>
    <message>
        <source>Transfer coefficient</source>
        <translation>Übertragungskoeffizient</translation>
    </message>
    <message>
        <source>Damping factor for convection speed calculation</source>
        <translation>Dämpfungsfaktor für die Berechnung der Konvektionsgeschwindigkeit</translation>
    </message>
    <message>
        <source>Damping factor</source>
        <translation>Dämpfungsfaktor</translation>
    </message>
    <message>
        <source>Physical height of convection area</source>
        <translation>Physikalische Höhe des Konvektionsbereichs</translation>
    </message>
    <message>
        <source>Physical height</source>
        <translation>Physikalische Höhe</translation>
    </message>
    <message>
        <source>Surface reflection</source>
        <translation>Oberflächenreflexion</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Reflexion</translation>
    </message>
    <message>
        <source>Volume absorption (extinction) of the medium</source>
        <translation>Volumenabsorption (Extinktion) des Mediums</translation>
    </message>
    <message>
        <source>Extinction</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <source>Extinction 2</source>
        <translation>Extinktion 2</translation>
    </message>
    <message>
        <source>Band 2 weight</source>
        <translation>Gewicht von Band 2</translation>
    </message>
    <message>
        <source>Direction of the radative flow</source>
        <translation>Richtung des Strahlungsflusses</translation>
    </message>
    <message>
        <source>Indoor air temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Indoor relative humidity</source>
        <translation>Relative Raumluftfeuchte</translation>
    </message>
    <message>
        <source>Outdoor air temperature</source>
        <translation>Außenlufttemperatur</translation>
    </message>
    <message>
        <source>Inlet temperature</source>
        <translation>Eintrittstemperatur</translation>
    </message>
    <message>
        <source>Fluid velocity w.r.t. porous media</source>
        <translation>Fluidgeschwindigkeit bezogen auf das poröse Medium</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Top to bottom</source>
        <translation>Von oben nach unten</translation>
    </message>
    <message>
        <source>Bottom to top</source>
        <translation>Von unten nach oben</translation>
    </message>
    <message>
        <source>Front to back</source>
        <translation>Von vorn nach hinten</translation>
    </message>
    <message>
        <source>Back to front</source>
        <translation>Von hinten nach vorn</translation>
    </message>
    <message>
        <source>Value must be between 0 and 1.</source>
        <translation>Der Wert muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert wird benötigt.</translation>
    </message>
    <message>
        <source>A valid number must be given.</source>
        <translation>Eine gültige Zahl muss angegeben werden.</translation>
    </message>
    <message>
        <source>A valid positive number must be given.</source>
        <translation>Eine gültige positive Zahl muss angegeben werden.</translation>
    </message>
    <message>
        <source>Value must be higher than 0</source>
        <translation>Der Wert muss größer als 0 sein</translation>
    </message>
    <message>
        <source>No limit on energy source</source>
        <translation>Keine Begrenzung der Energiequelle</translation>
    </message>
    <message>
        <source>&lt;no schedule/always enabled&gt;</source>
        <translation>&lt;kein Zeitplan/immer aktiv&gt;</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Neu anlegen...</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Neuer Zeitplan</translation>
    </message>
    <message>
        <source>Created schedule &apos;%1&apos;</source>
        <translation>Zeitplan &apos;%1&apos; angelegt</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte einen ID-Namen eingeben!</translation>
    </message>
    <message>
        <source>The ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Der ID-Name &apos;%1&apos; existiert bereits. Bitte einen anderen ID-Namen wählen!</translation>
    </message>
    <message>
        <source>There is no schedule with the ID name &apos;%1&apos; defined.</source>
        <translation>Es ist kein Zeitplan mit dem ID-Namen &apos;%1&apos; definiert.</translation>
    </message>
    <message>
        <source>heating power</source>
        <translation>Heizleistung</translation>
    </message>
    <message>
        <source>energy source density</source>
        <translation>Energiequelldichte</translation>
    </message>
    <message>
        <source>There is no temperature output named &apos;%1&apos;.</source>
        <translation>Es gibt keine Temperaturausgabe mit dem Namen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Temperature limit value is invalid.</source>
        <translation>Die Grenztemperatur ist ungültig.</translation>
    </message>
    <message>
        <source>Delta T is invalid.</source>
        <translation>Delta T ist ungültig.</translation>
    </message>
    <message>
        <source>mass flow rate</source>
        <translation>Massenstrom</translation>
    </message>
    <message>
        <source>moisture source</source>
        <translation>Feuchtequelle</translation>
    </message>
    <message>
        <source>Invalid minimum moisture content.</source>
        <translation>Ungültiger minimaler Feuchtegehalt.</translation>
    </message>
    <message>
        <source>Invalid maximum moisture content.</source>
        <translation>Ungültiger maximaler Feuchtegehalt.</translation>
    </message>
    <message>
        <source>Invalid emission coefficient left.</source>
        <translation>Ungültiger Emissionsgrad links.</translation>
    </message>
    <message>
        <source>Invalid emission coefficient right.</source>
        <translation>Ungültiger Emissionsgrad rechts.</translation>
    </message>
    <message>
        <source>Invalid emission coefficient bottom.</source>
        <translation>Ungültiger Emissionsgrad unten.</translation>
    </message>
    <message>
        <source>Invalid emission coefficient top.</source>
        <translation>Ungültiger Emissionsgrad oben.</translation>
    </message>
    <message>
        <source>Invalid emission coefficient back.</source>
        <translation>Ungültiger Emissionsgrad hinten.</translation>
    </message>
    <message>
        <source>Invalid emission coefficient front.</source>
        <translation>Ungültiger Emissionsgrad vorn.</translation>
    </message>
    <message>
        <source>temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>relative humidity</source>
        <translation>relative Feuchte</translation>
    </message>
    <message>
        <source>air change</source>
        <translation>Luftwechsel</translation>
    </message>
    <message>
        <source>air flow rate</source>
        <translation>Luftvolumenstrom</translation>
    </message>
    <message>
        <source>inside temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>inside relative humidity</source>
        <translation>relative Innenluftfeuchte</translation>
    </message>
    <message>
        <source>Climate data for %1 is missing or invalid.</source>
        <translation>Klimadaten für %1 fehlen oder sind ungültig.</translation>
    </message>
    <message>
        <source>ambient temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>Invalid value for building height.</source>
        <translation>Ungültiger Wert für die Gebäudehöhe.</translation>
    </message>
    <message>
        <source>Invalid value for additional pressure.</source>
        <translation>Ungültiger Wert für den Zusatzdruck.</translation>
    </message>
    <message>
        <source>Invalid value for permeability.</source>
        <translation>Ungültiger Wert für die Luftdurchlässigkeit.</translation>
    </message>
    <message>
        <source>flow speed</source>
        <translation>Strömungsgeschwindigkeit</translation>
    </message>
    <message>
        <source>VOC source density</source>
        <translation>VOC-Quelldichte</translation>
    </message>
    <message>
        <source>Interface for rain is missing or invalid.</source>
        <translation>Der Anschluss für den Regen fehlt oder ist ungültig.</translation>
    </message>
    <message>
        <source>Invalid value for fraction.</source>
        <translation>Ungültiger Wert für den Anteil.</translation>
    </message>
    <message>
        <source>Invalid value for transfer coefficient.</source>
        <translation>Ungültiger Wert für den Übertragungskoeffizienten.</translation>
    </message>
    <message>
        <source>Invalid value for damping factor.</source>
        <translation>Ungültiger Wert für den Dämpfungsfaktor.</translation>
    </message>
    <message>
        <source>Invalid value for physical height.</source>
        <translation>Ungültiger Wert für die physikalische Höhe.</translation>
    </message>
    <message>
        <source>shortwave radiation</source>
        <translation>kurzwellige Strahlung</translation>
    </message>
    <message>
        <source>Invalid value for reflection coefficient.</source>
        <translation>Ungültiger Wert für den Reflexionsgrad.</translation>
    </message>
    <message>
        <source>Invalid value for extinction.</source>
        <translation>Ungültiger Wert für die Extinktion.</translation>
    </message>
    <message>
        <source>Invalid value for second extinction.</source>
        <translation>Ungültiger Wert für die zweite Extinktion.</translation>
    </message>
    <message>
        <source>Invalid value for second band weight.</source>
        <translation>Ungültiger Wert für das Gewicht von Band 2.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>HyrInitialConditionEditDialog</name>
    <message>
        <source>Initial condition</source>
        <translation>Anfangsbedingung</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Initial value</source>
        <translation>Anfangswert</translation>
    </message>
    <message>
        <source>Salt:</source>
        <translation>Salz:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Note&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Global initial conditions that apply to the whole construction can be specified in the model options of the simulation page.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Hinweis&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Globale Anfangsbedingungen für die ganze Konstruktion können in den Modelloptionen der Simulationsseite angegeben werden.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>A valid numeric value is required.</source>
        <translation>Ein gültiger Zahlenwert wird benötigt.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte einen ID-Namen eingeben!</translation>
    </message>
    <message>
        <source>The ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Der ID-Name &apos;%1&apos; existiert bereits. Bitte einen anderen ID-Namen wählen!</translation>
    </message>
    <message>
        <source>Invalid format or value for solution concentration, expected 0 or positive number.</source>
        <translation>Ungültiges Format oder ungültiger Wert der Lösungskonzentration, erwartet wird 0 oder eine positive Zahl.</translation>
    </message>
    <message>
        <source>Expected crystalline salt species name.</source>
        <translation>Der Name einer kristallinen Salzart wird erwartet.</translation>
    </message>
    <message>
        <source>Molality of solution:</source>
        <translation>Molalität der Lösung:</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceData</name>
    <message>
        <source>Simplified surface for indoor</source>
        <translation>Vereinfachte Oberfläche für innen</translation>
    </message>
    <message>
        <source>Simplified surface for outdoor</source>
        <translation>Vereinfachte Oberfläche für außen</translation>
    </message>
    <message>
        <source>Detailed surface</source>
        <translation>Detaillierte Oberfläche</translation>
    </message>
    <message>
        <source>Simplified surface for ground contact</source>
        <translation>Vereinfachte Oberfläche für Erdkontakt</translation>
    </message>
    <message>
        <source>External data source (FMU)</source>
        <translation>Externe Datenquelle (FMU)</translation>
    </message>
    <message>
        <source>Unkown basic interface type</source>
        <translation>Unbekannter Grundtyp der Randbedingung</translation>
    </message>
    <message>
        <source>DIN 4108-3 2001, heat flow downwards</source>
        <translation>DIN 4108-3 2001, Wärmestrom nach unten</translation>
    </message>
    <message>
        <source>DIN 4108-3 2001, heat flow horizontal/upwards</source>
        <translation>DIN 4108-3 2001, Wärmestrom horizontal/nach oben</translation>
    </message>
    <message>
        <source>DIN 4108-3 2014</source>
        <translation>DIN 4108-3 2014</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 adaptive indoor climate</source>
        <translation>WTA 6.2 2014 adaptives Innenklima</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 adaptive indoor climate</source>
        <translation>WTA 6.2 2025 adaptives Innenklima</translation>
    </message>
    <message>
        <source>ASHRAE 160 simplified indoor climate</source>
        <translation>ASHRAE 160 vereinfachtes Innenklima</translation>
    </message>
    <message>
        <source>ASHRAE 160 intermediate indoor climate</source>
        <translation>ASHRAE 160 Innenklima (mittleres Verfahren)</translation>
    </message>
    <message>
        <source>User-defined indoor climate</source>
        <translation>Benutzerdefiniertes Innenklima</translation>
    </message>
    <message>
        <source>Indoor conditions with constant climate. Heat exchange coefficient for downward heatflow according DIn 4108-3 2001. Only for thermal simulations.</source>
        <translation>Innenraumbedingungen mit konstantem Klima. Wärmeübergangskoeffizient für Wärmestrom nach unten nach DIN 4108-3 2001. Nur für thermische Simulationen.</translation>
    </message>
    <message>
        <source>Indoor conditions with constant climate. Heat exchange coefficient for horizontal and upward heatflow according DIN 4108-3 2001. Only for thermal simulations.</source>
        <translation>Innenraumbedingungen mit konstantem Klima. Wärmeübergangskoeffizient für horizontalen und aufwärts gerichteten Wärmestrom nach DIN 4108-3 2001. Nur für thermische Simulationen.</translation>
    </message>
    <message>
        <source>Indoor conditions with constant climate according DIN 4108-3 2014. Only for thermal simulations.</source>
        <translation>Innenraumbedingungen mit konstantem Klima nach DIN 4108-3 2014. Nur für thermische Simulationen.</translation>
    </message>
    <message>
        <source>Adaptive indoor conditions with climate depending on ambient temperature according WTA 6.2 from 2014. This model is also recommended according ISO 15026-2023 and DIN 4108-3-2024.</source>
        <translation>Adaptive Innenraumbedingungen mit einem von der Außentemperatur abhängigen Klima nach WTA 6.2 von 2014. Dieses Modell wird auch nach ISO 15026-2023 und DIN 4108-3-2024 empfohlen.</translation>
    </message>
    <message>
        <source>Adaptive indoor conditions with climate depending on ambient temperature and relative humidity according WTA 6.2 from 2025.</source>
        <translation>Adaptive Innenraumbedingungen mit einem von Außentemperatur und relativer Luftfeuchte abhängigen Klima nach WTA 6.2 von 2025.</translation>
    </message>
    <message>
        <source>Adaptive indoor conditions according ASHRAE 160 simplified method. Indoor relative humidity follows Table 4-2 and indoor temperature follows Table 4-1.</source>
        <translation>Adaptive Innenraumbedingungen nach dem vereinfachten Verfahren der ASHRAE 160. Die relative Luftfeuchte innen folgt Tabelle 4-2, die Innentemperatur Tabelle 4-1.</translation>
    </message>
    <message>
        <source>Adaptive indoor conditions according ASHRAE 160 intermediate method. Indoor humidity is derived from moisture generation, ventilation and HVAC assumptions.</source>
        <translation>Adaptive Innenraumbedingungen nach dem mittleren Verfahren der ASHRAE 160. Die Luftfeuchte innen ergibt sich aus Feuchteproduktion, Lüftung und Annahmen zur Anlagentechnik.</translation>
    </message>
    <message>
        <source>Indoor conditions with constant climate. Values can be given by the user.</source>
        <translation>Innenraumbedingungen mit konstantem Klima. Die Werte kann der Benutzer vorgeben.</translation>
    </message>
    <message>
        <source>Unkown indoor interface type</source>
        <translation>Unbekannter Typ der Innenrandbedingung</translation>
    </message>
    <message>
        <source>DIN 4108 constant climate</source>
        <translation>DIN 4108 konstantes Klima</translation>
    </message>
    <message>
        <source>Location climate</source>
        <translation>Standortklima</translation>
    </message>
    <message>
        <source>ASHRAE 160 outdoor</source>
        <translation>ASHRAE 160 außen</translation>
    </message>
    <message>
        <source>Constant outdoor temperature and relative humidity.</source>
        <translation>Konstante Außentemperatur und relative Luftfeuchte.</translation>
    </message>
    <message>
        <source>Outdoor conditions using the location climate data. One can select which boundary flux is possible.</source>
        <translation>Außenbedingungen aus den Klimadaten des Standorts. Die möglichen Randströme können ausgewählt werden.</translation>
    </message>
    <message>
        <source>ASHRAE 160 outdoor climate model based on location climate data. The dedicated ASHRAE 160 rain formulation can be configured separately.</source>
        <translation>Außenklimamodell der ASHRAE 160 auf Grundlage der Klimadaten des Standorts. Das eigene Regenmodell der ASHRAE 160 kann getrennt eingestellt werden.</translation>
    </message>
    <message>
        <source>Unkown outdoor interface type</source>
        <translation>Unbekannter Typ der Außenrandbedingung</translation>
    </message>
    <message>
        <source>DIN 4108 B2, depth &gt; 1 m</source>
        <translation>DIN 4108 B2, Tiefe &gt; 1 m</translation>
    </message>
    <message>
        <source>DIN 4108-3, depth &lt; 1 m</source>
        <translation>DIN 4108-3, Tiefe &lt; 1 m</translation>
    </message>
    <message>
        <source>DIN 4108-3, critical ground assumption</source>
        <translation>DIN 4108-3, kritische Annahme für das Erdreich</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 ground climate</source>
        <translation>WTA 6.2 2025 Erdreichklima</translation>
    </message>
    <message>
        <source>Constant ground temperature and relative humidity according DIN 4108 B2 for depths greater than 1 m.</source>
        <translation>Konstante Erdreichtemperatur und relative Luftfeuchte nach DIN 4108 B2 für Tiefen über 1 m.</translation>
    </message>
    <message>
        <source>Ground contact for depth of less than 1m according DIN 4108-3 D.2.4.</source>
        <translation>Erdkontakt für Tiefen unter 1 m nach DIN 4108-3 D.2.4.</translation>
    </message>
    <message>
        <source>Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4.</source>
        <translation>Erdkontakt für Tiefen ab 1 m. Kritische Annahme nach DIN 4108-3 D.2.4.</translation>
    </message>
    <message>
        <source>Ground climate model according WTA 6.2 (2025).</source>
        <translation>Erdreichklimamodell nach WTA 6.2 (2025).</translation>
    </message>
    <message>
        <source>Unkown ground interface type</source>
        <translation>Unbekannter Typ der Erdreichrandbedingung</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 indoor climate model for low moisture load</source>
        <translation>WTA 6.2 2014 Innenklimamodell für geringe Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 indoor climate model for normal moisture load</source>
        <translation>WTA 6.2 2014 Innenklimamodell für normale Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 indoor climate model for increased moisture load (plus 5%)</source>
        <translation>WTA 6.2 2014 Innenklimamodell für erhöhte Feuchtelast (plus 5%)</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 indoor climate model for high moisture load</source>
        <translation>WTA 6.2 2014 Innenklimamodell für hohe Feuchtelast</translation>
    </message>
    <message>
        <source>User-defined values for WTA 6.2 2014 model</source>
        <translation>Benutzerdefinierte Werte für das Modell WTA 6.2 2014</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for low moisture load</source>
        <translation>WTA 6.2 2025 Innenklimamodell für geringe Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for normal moisture load</source>
        <translation>WTA 6.2 2025 Innenklimamodell für normale Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for increased moisture load</source>
        <translation>WTA 6.2 2025 Innenklimamodell für erhöhte Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for high moisture load</source>
        <translation>WTA 6.2 2025 Innenklimamodell für hohe Feuchtelast</translation>
    </message>
    <message>
        <source>User-defined values for WTA 6.2 2025 model</source>
        <translation>Benutzerdefinierte Werte für das Modell WTA 6.2 2025</translation>
    </message>
    <message>
        <source>Unkown indoor WTA interface type</source>
        <translation>Unbekannter Typ des WTA-Innenklimas</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for low moisture load.</source>
        <translation>Innenklimamodell nach WTA 6.2 2014 und DIN 4108-3 2024 für geringe Feuchtelast.</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for normal moisture load.</source>
        <translation>Innenklimamodell nach WTA 6.2 2014 und DIN 4108-3 2024 für normale Feuchtelast.</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for increased moisture load (plus 5%). This model should be used for assessments according ISO 15026-2023 and DIN 4108-3-2024 D3</source>
        <translation>Innenklimamodell nach WTA 6.2 2014 und DIN 4108-3 2024 für erhöhte Feuchtelast (plus 5%). Dieses Modell sollte für Bewertungen nach ISO 15026-2023 und DIN 4108-3-2024 D3 verwendet werden</translation>
    </message>
    <message>
        <source>WTA 6.2 2014 and DIN 4108-3 2024 indoor climate model for high moisture load.</source>
        <translation>Innenklimamodell nach WTA 6.2 2014 und DIN 4108-3 2024 für hohe Feuchtelast.</translation>
    </message>
    <message>
        <source>User-defined values for WTA 6.2 2014 model.</source>
        <translation>Benutzerdefinierte Werte für das Modell WTA 6.2 2014.</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for low moisture load.</source>
        <translation>WTA 6.2 2025 Innenklimamodell für geringe Feuchtelast.</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for normal moisture load.</source>
        <translation>WTA 6.2 2025 Innenklimamodell für normale Feuchtelast.</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for increased moisture load. This model should be used for assessments.</source>
        <translation>WTA 6.2 2025 Innenklimamodell für erhöhte Feuchtelast. Dieses Modell sollte für Bewertungen verwendet werden.</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 indoor climate model for high moisture load.</source>
        <translation>WTA 6.2 2025 Innenklimamodell für hohe Feuchtelast.</translation>
    </message>
    <message>
        <source>User-defined values for WTA 6.2 2025 model.</source>
        <translation>Benutzerdefinierte Werte für das Modell WTA 6.2 2025.</translation>
    </message>
    <message>
        <source>Unkown indoor WTA interface type.</source>
        <translation>Unbekannter Typ des WTA-Innenklimas.</translation>
    </message>
    <message>
        <source>Residential moisture generation</source>
        <translation>Feuchteproduktion im Wohngebäude</translation>
    </message>
    <message>
        <source>User-defined moisture generation</source>
        <translation>Benutzerdefinierte Feuchteproduktion</translation>
    </message>
    <message>
        <source>Residential moisture generation according ASHRAE 160 Table 4-3 based on bedroom count, with optional additional moisture from a jetted tub.</source>
        <translation>Feuchteproduktion im Wohngebäude nach ASHRAE 160 Tabelle 4-3 aus der Zahl der Schlafzimmer, wahlweise mit zusätzlicher Feuchte aus einem Whirlpool.</translation>
    </message>
    <message>
        <source>User-defined moisture generation rate entered directly as m_dot.</source>
        <translation>Benutzerdefinierte Feuchteproduktionsrate, direkt als m_dot eingegeben.</translation>
    </message>
    <message>
        <source>Unkown ASHRAE 160 occupancy type</source>
        <translation>Unbekannte ASHRAE-160-Nutzung</translation>
    </message>
    <message>
        <source>Unkown ASHRAE 160 occupancy type.</source>
        <translation>Unbekannte ASHRAE-160-Nutzung.</translation>
    </message>
    <message>
        <source>Default ventilation, standard construction</source>
        <translation>Standardlüftung, übliche Bauweise</translation>
    </message>
    <message>
        <source>Default ventilation, airtight construction</source>
        <translation>Standardlüftung, luftdichte Bauweise</translation>
    </message>
    <message>
        <source>User-defined ventilation</source>
        <translation>Benutzerdefinierte Lüftung</translation>
    </message>
    <message>
        <source>Use the ASHRAE 160 default ventilation rate for standard construction, corresponding to 0.2 air changes per hour.</source>
        <translation>Standardluftwechsel der ASHRAE 160 für übliche Bauweise, entsprechend 0,2 Luftwechseln pro Stunde.</translation>
    </message>
    <message>
        <source>Use the ASHRAE 160 default ventilation rate for airtight construction, corresponding to 0.1 air changes per hour.</source>
        <translation>Standardluftwechsel der ASHRAE 160 für luftdichte Bauweise, entsprechend 0,1 Luftwechseln pro Stunde.</translation>
    </message>
    <message>
        <source>Use a user-defined ventilation input. This can later be provided either as ACH together with building volume or directly as Q.</source>
        <translation>Benutzerdefinierte Lüftung. Sie kann als Luftwechselrate zusammen mit dem Gebäudevolumen oder direkt als Volumenstrom Q angegeben werden.</translation>
    </message>
    <message>
        <source>Unkown ASHRAE 160 ventilation type</source>
        <translation>Unbekannte ASHRAE-160-Lüftung</translation>
    </message>
    <message>
        <source>Unkown ASHRAE 160 ventilation type.</source>
        <translation>Unbekannte ASHRAE-160-Lüftung.</translation>
    </message>
    <message>
        <source>External thermal interface exchanging temperature-related quantities only.</source>
        <translation>Externe thermische Kopplung, die nur temperaturbezogene Größen austauscht.</translation>
    </message>
    <message>
        <source>External hygrothermal interface exchanging temperature, humidity and optional moisture fluxes.</source>
        <translation>Externe hygrothermische Kopplung, die Temperatur, Feuchte und wahlweise Feuchteströme austauscht.</translation>
    </message>
    <message>
        <source>Unkown FMU interface type</source>
        <translation>Unbekannter FMU-Kopplungstyp</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditDialog</name>
    <message>
        <source>Interface/Boundary condition</source>
        <translation>Randbedingung/Oberfläche</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Festlegung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Surface Properties</source>
        <translation>Oberflächeneigenschaften</translation>
    </message>
    <message>
        <source>Orientation [0..360 Deg]:</source>
        <translation>Orientierung [0..360 Grad]:</translation>
    </message>
    <message>
        <source>Inclination [0..180 Deg]:</source>
        <translation>Neigung [0..180 Grad]:</translation>
    </message>
    <message>
        <source>Ambient side type</source>
        <translation>Art der Umgebungsseite</translation>
    </message>
    <message>
        <source>Convert to detailed model</source>
        <translation>In detailliertes Modell umwandeln</translation>
    </message>
    <message>
        <source>0 Deg (North)</source>
        <translation>0 Grad (Norden)</translation>
    </message>
    <message>
        <source>90 Deg (East)</source>
        <translation>90 Grad (Osten)</translation>
    </message>
    <message>
        <source>180 Deg (South)</source>
        <translation>180 Grad (Süden)</translation>
    </message>
    <message>
        <source>270 Deg (West)</source>
        <translation>270 Grad (Westen)</translation>
    </message>
    <message>
        <source>0 Deg (facing upwards - roof)</source>
        <translation>0 Grad (nach oben gerichtet - Dach)</translation>
    </message>
    <message>
        <source>90 Deg (vertical - wall)</source>
        <translation>90 Grad (senkrecht - Wand)</translation>
    </message>
    <message>
        <source>180 Deg (facing downwards)</source>
        <translation>180 Grad (nach unten gerichtet)</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte einen ID-Namen eingeben!</translation>
    </message>
    <message>
        <source>The ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Der ID-Name &apos;%1&apos; existiert bereits. Bitte einen anderen ID-Namen wählen!</translation>
    </message>
    <message>
        <source>Orientation angle out of range.</source>
        <translation>Orientierungswinkel außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Inclination angle out of range.</source>
        <translation>Neigungswinkel außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>Generating indoor climate data files</source>
        <translation>Erzeuge Raumklimadateien</translation>
    </message>
    <message>
        <source>The project already holds conditions named: %1. Rename or remove them first.</source>
        <translation>Das Projekt enthält bereits Bedingungen mit den Namen: %1. Bitte diese zuerst umbenennen oder entfernen.</translation>
    </message>
    <message>
        <source>The project file needs to be saved first, in order to determine save location for indoor climate data files to be generated. Please save the project first!</source>
        <translation>Die Projektdatei muss zuerst gespeichert werden, damit der Speicherort der zu erzeugenden Raumklimadateien feststeht. Bitte zuerst das Projekt speichern!</translation>
    </message>
    <message>
        <source>Generation of indoor climate data requires a climate data file. Please select a weather file first in the location settings!</source>
        <translation>Zur Erzeugung der Raumklimadaten wird eine Klimadatei benötigt. Bitte zuerst in den Standorteinstellungen eine Wetterdatei auswählen!</translation>
    </message>
    <message>
        <source>Error reading climate data file. Please select a valid weather file first in the location settings!</source>
        <translation>Fehler beim Lesen der Klimadatei. Bitte zuerst in den Standorteinstellungen eine gültige Wetterdatei auswählen!</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos; for CCD climate data. A file already exists with this name. Please rename the file first!</source>
        <translation>Das Verzeichnis &apos;%1&apos; für CCD-Klimadaten kann nicht angelegt werden. Es existiert bereits eine Datei dieses Namens. Bitte die Datei zuerst umbenennen!</translation>
    </message>
    <message>
        <source>Climate data files exist already in directory &apos;%1&apos; and will be overwritten: %2. Continue?</source>
        <translation>Im Verzeichnis &apos;%1&apos; existieren bereits Klimadateien, die überschrieben werden: %2. Fortfahren?</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos; for CCD climate data (maybe missing permissions?).</source>
        <translation>Das Verzeichnis &apos;%1&apos; für CCD-Klimadaten kann nicht angelegt werden (fehlende Zugriffsrechte?).</translation>
    </message>
    <message>
        <source>Climate data files for indoor temperature and relative humidity will be created in directory &apos;%1&apos;</source>
        <translation>Klimadateien für Raumtemperatur und relative Raumluftfeuchte werden im Verzeichnis &apos;%1&apos; erzeugt</translation>
    </message>
    <message>
        <source>Cannot create necessary climate data!</source>
        <translation>Die benötigten Klimadaten können nicht erzeugt werden!</translation>
    </message>
    <message>
        <source>Created climate condition &apos;%1&apos;</source>
        <translation>Klimabedingung &apos;%1&apos; erzeugt</translation>
    </message>
    <message>
        <source>Created boundary condition &apos;%1&apos;</source>
        <translation>Randbedingung &apos;%1&apos; erzeugt</translation>
    </message>
    <message>
        <source>Conversion complete</source>
        <translation>Umwandlung abgeschlossen</translation>
    </message>
    <message>
        <source>Detailed interface including required boundary and climate conditions has been created.</source>
        <translation>Die detaillierte Oberfläche mit den benötigten Rand- und Klimabedingungen wurde erzeugt.</translation>
    </message>
    <message>
        <source>The mould assessment needs an engineering indoor and outdoor interface: with the detailed interface it is no longer computed, and the assessment report has no mould results.</source>
        <translation>Die Schimmelpilzbewertung braucht eine ingenieurmäßige Innen- und Außenoberfläche: Mit der detaillierten Oberfläche wird sie nicht mehr berechnet, und der Bewertungsbericht enthält keine Schimmelpilzergebnisse.</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetDetailed</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Boundary conditions</source>
        <translation>Randbedingungen</translation>
    </message>
    <message>
        <source>Edit boundary condition...</source>
        <translation>Randbedingung bearbeiten...</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceListWidget</name>
    <message>
        <source>Interface/Boundary</source>
        <translation>Oberfläche/Randbedingung</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Adds a new surface/boundary definition</source>
        <translation>Fügt eine neue Oberflächen-/Randbedingungsdefinition hinzu</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edits surface/boundary definition</source>
        <translation>Bearbeitet die Oberflächen-/Randbedingungsdefinition</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Create a copy of the currently selected definition.</source>
        <translation>Eine Kopie der gewählten Definition anlegen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Assign from left</source>
        <translation>Von links zuweisen</translation>
    </message>
    <message>
        <source>Assign from bottom</source>
        <translation>Von unten zuweisen</translation>
    </message>
    <message>
        <source>Assign from right</source>
        <translation>Von rechts zuweisen</translation>
    </message>
    <message>
        <source>Assign from top</source>
        <translation>Von oben zuweisen</translation>
    </message>
    <message>
        <source>Show/hide assignment list window</source>
        <translation>Zuweisungsliste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Shows/hides the windows with the list of assignments.</source>
        <translation>Blendet die Fenster mit den Zuweisungslisten ein oder aus.</translation>
    </message>
    <message>
        <source>Cannot find boundary condition &apos;%1&apos; referenced from interface.</source>
        <translation>Die von der Oberfläche referenzierte Randbedingung &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>New interface</source>
        <translation>Neue Oberfläche</translation>
    </message>
    <message>
        <source>New interface added</source>
        <translation>Neue Oberfläche hinzugefügt</translation>
    </message>
    <message>
        <source>Assigned surface/boundary &apos;%1&apos;</source>
        <translation>Oberfläche/Randbedingung &apos;%1&apos; zugewiesen</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetBase</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetConstTemperRH</name>
    <message>
        <source>Invalid data in Interface definition.</source>
        <translation>Ungültige Daten in der Oberflächendefinition.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Temperature [C]:</source>
        <translation>Temperatur [C]:</translation>
    </message>
    <message>
        <source>Relative humidity [%]:</source>
        <translation>Relative Luftfeuchte [%]:</translation>
    </message>
    <message>
        <source>Use liquid transport to surrounding ground</source>
        <translation>Flüssigwassertransport zum umgebenden Erdreich berücksichtigen</translation>
    </message>
    <message>
        <source>Ground capillary pressure [Pa]:</source>
        <translation>Kapillardruck des Erdreichs [Pa]:</translation>
    </message>
    <message>
        <source>Surface heat transfer coefficient (convective+radiative) [W/m2K]:</source>
        <translation>Wärmeübergangskoeffizient der Oberfläche (konvektiv+Strahlung) [W/m2K]:</translation>
    </message>
    <message>
        <source>Surface vapor diffusion coefficient [s/m]:</source>
        <translation>Dampfübergangskoeffizient der Oberfläche [s/m]:</translation>
    </message>
    <message>
        <source>Must be a value between -40 and 100 °C.</source>
        <translation>Muss ein Wert zwischen -40 und 100 °C sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 %.</source>
        <translation>Muss ein Wert zwischen 0 und 100 % sein.</translation>
    </message>
    <message>
        <source>Must be a value between -1e9 and -1 Pa.</source>
        <translation>Muss ein Wert zwischen -1e9 und -1 Pa sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 10000 W/m2K.</source>
        <translation>Muss ein Wert zwischen 0 und 10000 W/m2K sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 s/m.</source>
        <translation>Muss ein Wert zwischen 0 und 100 s/m sein.</translation>
    </message>
    <message>
        <source>Temperature (from outdoor location climate):</source>
        <translation>Temperatur (aus dem Außenklima des Standorts):</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>A valid numeric value is required.</source>
        <translation>Ein gültiger Zahlenwert wird benötigt.</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetExternal</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Interface to External Model</source>
        <translation>Kopplung an ein externes Modell</translation>
    </message>
    <message>
        <source>Thermal interface (surface temperature out,  total heat flux out, ambient temperature in)</source>
        <translation>Thermische Kopplung (Oberflächentemperatur aus,  gesamter Wärmestrom aus, Umgebungstemperatur ein)</translation>
    </message>
    <message>
        <source>Hygrothermal interface (surface temperature and relative humidity out, total heat and vapor flux out, ambient temperature and humidity in)</source>
        <translation>Hygrothermische Kopplung (Oberflächentemperatur und relative Luftfeuchte aus, gesamter Wärme- und Dampfstrom aus, Umgebungstemperatur und -feuchte ein)</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetGround</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Ground Conditions</source>
        <translation>Bedingungen im Erdreich</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetIndoor</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Indoor Conditions</source>
        <translation>Innenraumbedingungen</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetOutdoor</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Outside Conditions</source>
        <translation>Außenbedingungen</translation>
    </message>
</context>
<context>
    <name>HyrPreview3DDialog</name>
    <message>
        <source>3D preview</source>
        <translation>3D-Vorschau</translation>
    </message>
    <message>
        <source>Right mouse button + mouse: rotate, middle mouse button + mouse: pan, W/A/S/D/Q/E: move camera, mouse wheel: zoom</source>
        <translation>Rechte Maustaste + Maus: drehen, mittlere Maustaste + Maus: verschieben, W/A/S/D/Q/E: Kamera bewegen, Mausrad: zoomen</translation>
    </message>
    <message>
        <source>Materials / Interfaces</source>
        <translation>Materialien / Oberflächen</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>45%</source>
        <translation>45 %</translation>
    </message>
    <message>
        <source>Effective</source>
        <translation>Wirksam</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Oberflächen</translation>
    </message>
    <message>
        <source>80%</source>
        <translation>80 %</translation>
    </message>
    <message>
        <source>Initial / Field / Contact conditions</source>
        <translation>Anfangs- / Feld- / Kontaktbedingungen</translation>
    </message>
    <message>
        <source>Initial conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>55%</source>
        <translation>55 %</translation>
    </message>
    <message>
        <source>Field conditions</source>
        <translation>Feldbedingungen</translation>
    </message>
    <message>
        <source>Contact conditions</source>
        <translation>Kontaktbedingungen</translation>
    </message>
    <message>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Select exactly one output to preview it on top of the material geometry.</source>
        <translation>Genau eine Ausgabe auswählen, um sie über der Materialgeometrie anzuzeigen.</translation>
    </message>
    <message>
        <source>Element outputs</source>
        <translation>Elementausgaben</translation>
    </message>
    <message>
        <source>Side outputs</source>
        <translation>Seitenausgaben</translation>
    </message>
    <message>
        <source>Coordinate outputs</source>
        <translation>Koordinatenausgaben</translation>
    </message>
    <message>
        <source>Range or coordinate details of the selected output are shown here.</source>
        <translation>Hier werden die Bereiche oder Koordinaten der ausgewählten Ausgabe angezeigt.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Export PNG</source>
        <translation>PNG exportieren</translation>
    </message>
    <message>
        <source>Copy image</source>
        <translation>Bild kopieren</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>The 3D view needs OpenGL 3.3, which this display does not offer.</source>
        <translation>Die 3D-Ansicht benötigt OpenGL 3.3, das diese Anzeige nicht bietet.</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Rendered material opacity currently matches the slider value.</source>
        <translation>Die dargestellte Materialdeckkraft entspricht derzeit dem Wert des Schiebereglers.</translation>
    </message>
    <message>
        <source>Base opacity is %1%. Auto-fade currently reduces the rendered material opacity to %2% while initial or field conditions are visible.</source>
        <translation>Die Grunddeckkraft beträgt %1 %. Das automatische Ausblenden verringert die dargestellte Materialdeckkraft derzeit auf %2 %, solange Anfangs- oder Feldbedingungen sichtbar sind.</translation>
    </message>
    <message>
        <source>Export preview image</source>
        <translation>Vorschaubild exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Image export</source>
        <translation>Bildexport</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; exists already. Overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>Could not save preview image.</source>
        <translation>Das Vorschaubild konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Copy preview image</source>
        <translation>Vorschaubild kopieren</translation>
    </message>
    <message>
        <source>Could not capture preview image.</source>
        <translation>Das Vorschaubild konnte nicht aufgenommen werden.</translation>
    </message>
    <message>
        <source>This project does not contain output assignments.</source>
        <translation>Dieses Projekt enthält keine Ausgabezuweisungen.</translation>
    </message>
    <message>
        <source>No output assignment details available.</source>
        <translation>Keine Angaben zu Ausgabezuweisungen verfügbar.</translation>
    </message>
    <message>
        <source>Active output: %1</source>
        <translation>Aktive Ausgabe: %1</translation>
    </message>
    <message>
        <source>(%1, %2, %3)</source>
        <translation>(%1, %2, %3)</translation>
    </message>
    <message>
        <source>Coordinates:
</source>
        <translation>Koordinaten:
</translation>
    </message>
    <message>
        <source>Assigned ranges:
</source>
        <translation>Zugewiesene Bereiche:
</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
</context>
<context>
    <name>HyrPreview3DOptionsDialog</name>
    <message>
        <source>3D preview options</source>
        <translation>3D-Vorschau-Optionen</translation>
    </message>
    <message>
        <source>Wheel zoom factor</source>
        <translation>Zoomfaktor des Mausrads</translation>
    </message>
    <message>
        <source>Values closer to 1.0 make wheel zoom finer.</source>
        <translation>Werte näher an 1,0 machen den Zoom mit dem Mausrad feiner.</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Grid color</source>
        <translation>Gitterfarbe</translation>
    </message>
    <message>
        <source>Fade materials while initial conditions are visible</source>
        <translation>Materialien ausblenden, während Anfangsbedingungen sichtbar sind</translation>
    </message>
    <message>
        <source>Select background color</source>
        <translation>Hintergrundfarbe auswählen</translation>
    </message>
    <message>
        <source>Select grid color</source>
        <translation>Gitterfarbe auswählen</translation>
    </message>
</context>
<context>
    <name>HyrConstructionSketchExportDialog1D</name>
    <message>
        <source>Export construction sketch</source>
        <translation>Konstruktionsskizze exportieren</translation>
    </message>
    <message>
        <source>Export format</source>
        <translation>Exportformat</translation>
    </message>
    <message>
        <source>Dimension [px]:</source>
        <translation>Abmessung [px]:</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Write to file</source>
        <translation>In Datei schreiben</translation>
    </message>
    <message>
        <source>The construction has no material layers to draw.</source>
        <translation>Die Konstruktion hat keine Materialschichten, die gezeichnet werden können.</translation>
    </message>
    <message>
        <source>The construction cannot be analysed:
%1</source>
        <translation>Die Konstruktion kann nicht analysiert werden:
%1</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Cannot copy PDF to clipboard.</source>
        <translation>PDF kann nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Select output file</source>
        <translation>Ausgabedatei auswählen</translation>
    </message>
    <message>
        <source>Images (*.pdf *.svg *.emf *.png);;All files (*.*)</source>
        <translation>Bilder (*.pdf *.svg *.emf *.png);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Überschreiben bestätigen</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; exists already. Overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>The sketch could not be written to &apos;%1&apos;.</source>
        <translation>Die Skizze konnte nicht nach &apos;%1&apos; geschrieben werden.</translation>
    </message>
    <message>
        <source>The sketch could not be copied to the clipboard.</source>
        <translation>Die Skizze konnte nicht in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Dimension must be a valid pixel size between 1 and %1.</source>
        <translation>Die Abmessung muss eine gültige Pixelgröße zwischen 1 und %1 sein.</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>SVG</source>
        <translation>SVG</translation>
    </message>
    <message>
        <source>EMF</source>
        <translation>EMF</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
</context>
<context>
    <name>HyrConstructionWidget</name>
    <message>
        <source>Material information send to clipboard.</source>
        <translation>Materialinformationen wurden in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Invalid selection</source>
        <translation>Ungültige Auswahl</translation>
    </message>
    <message>
        <source>3D project - selection of z layer</source>
        <translation>3D-Projekt - Auswahl der z-Schicht</translation>
    </message>
    <message>
        <source>Z-Index</source>
        <translation>Z-Index</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Selection:</source>
        <translation>Auswahl:</translation>
    </message>
    <message>
        <source>Elements (sel/used/grid):</source>
        <translation>Elemente (ausgew./benutzt/Gitter):</translation>
    </message>
    <message>
        <source>Coordinate Range:</source>
        <translation>Koordinatenbereich:</translation>
    </message>
    <message>
        <source>Insert column left</source>
        <translation>Spalte links einfügen</translation>
    </message>
    <message>
        <source>Inserts a new column to the left of the current selection</source>
        <translation>Fügt links von der aktuellen Auswahl eine neue Spalte ein</translation>
    </message>
    <message>
        <source>Insert column right</source>
        <translation>Spalte rechts einfügen</translation>
    </message>
    <message>
        <source>Inserts a new column to the right of the current selection</source>
        <translation>Fügt rechts von der aktuellen Auswahl eine neue Spalte ein</translation>
    </message>
    <message>
        <source>Equidistant grid mode</source>
        <translation>Äquidistante Gitterdarstellung</translation>
    </message>
    <message>
        <source>Shows all columns/rows with the same width/height, regardless of their actual dimension.</source>
        <translation>Zeigt alle Spalten/Zeilen mit derselben Breite/Höhe, unabhängig von ihrer tatsächlichen Abmessung.</translation>
    </message>
    <message>
        <source>Grid lines visible</source>
        <translation>Gitterlinien sichtbar</translation>
    </message>
    <message>
        <source>Shows grid lines</source>
        <translation>Zeigt Gitterlinien</translation>
    </message>
    <message>
        <source>Insert row below</source>
        <translation>Zeile unterhalb einfügen</translation>
    </message>
    <message>
        <source>Inserts a new row below the current selection</source>
        <translation>Fügt unterhalb der aktuellen Auswahl eine neue Zeile ein</translation>
    </message>
    <message>
        <source>Insert row above</source>
        <translation>Zeile oberhalb einfügen</translation>
    </message>
    <message>
        <source>Inserts a new row above the current selection</source>
        <translation>Fügt oberhalb der aktuellen Auswahl eine neue Zeile ein</translation>
    </message>
    <message>
        <source>Remove rows</source>
        <translation>Zeilen entfernen</translation>
    </message>
    <message>
        <source>Removes all rows in the current selection</source>
        <translation>Entfernt alle Zeilen der aktuellen Auswahl</translation>
    </message>
    <message>
        <source>Remove columns</source>
        <translation>Spalten entfernen</translation>
    </message>
    <message>
        <source>Removes all columns in the current selection</source>
        <translation>Entfernt alle Spalten der aktuellen Auswahl</translation>
    </message>
    <message>
        <source>Remove calculation grid</source>
        <translation>Berechnungsgitter entfernen</translation>
    </message>
    <message>
        <source>Removes all discretization elements that are not needed to represent the construction</source>
        <translation>Entfernt alle Diskretisierungselemente, die zur Darstellung der Konstruktion nicht benötigt werden</translation>
    </message>
    <message>
        <source>Automatic grid generation</source>
        <translation>Automatische Gittererzeugung</translation>
    </message>
    <message>
        <source>Opens the automatic grid generation dialog.</source>
        <translation>Öffnet den Dialog der automatischen Gittererzeugung.</translation>
    </message>
    <message>
        <source>Assign void region</source>
        <translation>Hohlraum zuweisen</translation>
    </message>
    <message>
        <source>Assigns a void material to create a gap/empty region inside the construction.</source>
        <translation>Weist ein Hohlraummaterial zu, um einen Spalt/leeren Bereich in der Konstruktion zu erzeugen.</translation>
    </message>
    <message>
        <source>Discretize columns</source>
        <translation>Spalten diskretisieren</translation>
    </message>
    <message>
        <source>Generates a new grid in the selected range of columns.</source>
        <translation>Erzeugt im gewählten Spaltenbereich ein neues Gitter.</translation>
    </message>
    <message>
        <source>Discretize rows</source>
        <translation>Zeilen diskretisieren</translation>
    </message>
    <message>
        <source>Generates a new grid in the selected range of rows.</source>
        <translation>Erzeugt im gewählten Zeilenbereich ein neues Gitter.</translation>
    </message>
    <message>
        <source>Merge columns</source>
        <translation>Spalten zusammenfassen</translation>
    </message>
    <message>
        <source>Merge rows</source>
        <translation>Zeilen zusammenfassen</translation>
    </message>
    <message>
        <source>Discretization grid visible</source>
        <translation>Diskretisierungsgitter sichtbar</translation>
    </message>
    <message>
        <source>Shows discretization grid</source>
        <translation>Zeigt das Diskretisierungsgitter</translation>
    </message>
    <message>
        <source>Scale to view</source>
        <translation>An Ansicht anpassen</translation>
    </message>
    <message>
        <source>Scales construction such that view is optimally used for the given type of construction.</source>
        <translation>Skaliert die Konstruktion so, dass die Ansicht für die jeweilige Konstruktionsart bestmöglich genutzt wird.</translation>
    </message>
    <message>
        <source>Export sketch...</source>
        <translation>Skizze exportieren...</translation>
    </message>
    <message>
        <source>Exports current construction sketch as vector graphic to clipboard.</source>
        <translation>Exportiert die aktuelle Konstruktionsskizze als Vektorgrafik in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Rotation symmetric geometry</source>
        <translation>Rotationssymmetrische Geometrie</translation>
    </message>
    <message>
        <source>Toggle between rotation symmetric and normal geometry</source>
        <translation>Zwischen rotationssymmetrischer und normaler Geometrie umschalten</translation>
    </message>
    <message>
        <source>Export material table...</source>
        <translation>Materialtabelle exportieren...</translation>
    </message>
    <message>
        <source>Exports table with currently used materials to clipboard...</source>
        <translation>Exportiert eine Tabelle der verwendeten Materialien in die Zwischenablage...</translation>
    </message>
    <message>
        <source>Mirror left/right</source>
        <translation>Links/rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirrors the construction vertically.</source>
        <translation>Spiegelt die Konstruktion an der Senkrechten.</translation>
    </message>
    <message>
        <source>Mirror top/bottom</source>
        <translation>Oben/unten spiegeln</translation>
    </message>
    <message>
        <source>Mirrors the construction horizontally.</source>
        <translation>Spiegelt die Konstruktion an der Waagerechten.</translation>
    </message>
    <message>
        <source>Check project</source>
        <translation>Projekt prüfen</translation>
    </message>
    <message>
        <source>Checks the current project for errors and warnings.</source>
        <translation>Prüft das aktuelle Projekt auf Fehler und Warnungen.</translation>
    </message>
    <message>
        <source>Cell dimension in [%1] must be &gt; 0.</source>
        <translation>Die Zellabmessung in [%1] muss &gt; 0 sein.</translation>
    </message>
    <message>
        <source>Cell dimension in [mm] must be &gt; 0.</source>
        <translation>Die Zellabmessung in [mm] muss &gt; 0 sein.</translation>
    </message>
    <message>
        <source>Project check: %1 material warnings.</source>
        <translation>Projektprüfung: %1 Materialwarnungen.</translation>
    </message>
    <message>
        <source>Project check: %1 materials with potential errors.</source>
        <translation>Projektprüfung: %1 Materialien mit möglichen Fehlern.</translation>
    </message>
    <message>
        <source>Project check: %1 material errors.</source>
        <translation>Projektprüfung: %1 Materialfehler.</translation>
    </message>
    <message>
        <source>Grid generated (automatic)</source>
        <translation>Gitter erzeugt (automatisch)</translation>
    </message>
    <message>
        <source>Column grid generated</source>
        <translation>Spaltengitter erzeugt</translation>
    </message>
    <message>
        <source>Row grid generated</source>
        <translation>Zeilengitter erzeugt</translation>
    </message>
    <message>
        <source>Calculation grid removed</source>
        <translation>Berechnungsgitter entfernt</translation>
    </message>
    <message>
        <source>Void region created</source>
        <translation>Hohlraum erzeugt</translation>
    </message>
    <message>
        <source>Switch between rotation symmetric and regular geometry</source>
        <translation>Zwischen rotationssymmetrischer und gewöhnlicher Geometrie umschalten</translation>
    </message>
    <message>
        <source>from %1 steps</source>
        <translation>aus %1 Schritten</translation>
    </message>
    <message>
        <source>The entered size must be larger than the size %1 of currently selected colums/rows.</source>
        <translation>Die eingegebene Größe muss größer sein als die Größe %1 der gewählten Spalten/Zeilen.</translation>
    </message>
    <message>
        <source>The entered size must be smaller than size %1 of the selected column/row besides the insert position.</source>
        <translation>Die eingegebene Größe muss kleiner sein als die Größe %1 der gewählten Spalte/Zeile neben der Einfügeposition.</translation>
    </message>
    <message>
        <source>Column inserted at index %1</source>
        <translation>Spalte an Index %1 eingefügt</translation>
    </message>
    <message>
        <source>Row inserted at index %1</source>
        <translation>Zeile an Index %1 eingefügt</translation>
    </message>
    <message>
        <source>Columns removed</source>
        <translation>Spalten entfernt</translation>
    </message>
    <message>
        <source>Rows removed</source>
        <translation>Zeilen entfernt</translation>
    </message>
    <message>
        <source>Element width changed</source>
        <translation>Elementbreite geändert</translation>
    </message>
    <message>
        <source>Element height changed</source>
        <translation>Elementhöhe geändert</translation>
    </message>
    <message>
        <source>Mirrored construction left/right</source>
        <translation>Konstruktion links/rechts gespiegelt</translation>
    </message>
    <message>
        <source>Mirrored construction top/bottom</source>
        <translation>Konstruktion oben/unten gespiegelt</translation>
    </message>
    <message>
        <source>The selected columns cannot be merged into a single column.</source>
        <translation>Die gewählten Spalten können nicht zu einer Spalte zusammengefasst werden.</translation>
    </message>
    <message>
        <source>The selected rows cannot be merged into a single row.</source>
        <translation>Die gewählten Zeilen können nicht zu einer Zeile zusammengefasst werden.</translation>
    </message>
    <message>
        <source>Columns merged</source>
        <translation>Spalten zusammengefasst</translation>
    </message>
    <message>
        <source>Rows merged</source>
        <translation>Zeilen zusammengefasst</translation>
    </message>
</context>
<context>
    <name>HyrMaterialViewChartWidget</name>
    <message>
        <source>Sorption isotherm: ThetaL(rh)</source>
        <translation>Sorptionsisotherme: ThetaL(rh)</translation>
    </message>
    <message>
        <source>Moisture retention function: ThetaL(pC)</source>
        <translation>Feuchtespeicherfunktion: ThetaL(pC)</translation>
    </message>
    <message>
        <source>Vapor permeability: Kv(ThetaL)</source>
        <translation>Dampfleitfähigkeit: Kv(ThetaL)</translation>
    </message>
    <message>
        <source>Vapor permeability: Kv(rh)</source>
        <translation>Dampfleitfähigkeit: Kv(rh)</translation>
    </message>
    <message>
        <source>Liquid conductivity: Kl(ThetaL)</source>
        <translation>Flüssigwasserleitfähigkeit: Kl(ThetaL)</translation>
    </message>
    <message>
        <source>Liquid conductivity: Kl(rh)</source>
        <translation>Flüssigwasserleitfähigkeit: Kl(rh)</translation>
    </message>
    <message>
        <source>Relative Humidity [%]</source>
        <translation>Relative Luftfeuchte [%]</translation>
    </message>
    <message>
        <source>Moisture Content [m3/m3]</source>
        <translation>Feuchtegehalt [m3/m3]</translation>
    </message>
    <message>
        <source>Logarithm of Suction Pressure [log10(Pa)]</source>
        <translation>Logarithmus des Kapillardrucks [log10(Pa)]</translation>
    </message>
    <message>
        <source>Vapor Permeability [s]</source>
        <translation>Dampfleitfähigkeit [s]</translation>
    </message>
    <message>
        <source>Liquid conductivity [s]</source>
        <translation>Flüssigwasserleitfähigkeit [s]</translation>
    </message>
</context>
<context>
    <name>HyrMaterialListExportDialog</name>
    <message>
        <source>Export ov visible materials</source>
        <translation>Export der sichtbaren Materialien</translation>
    </message>
    <message>
        <source>Name of the export file (*.csv)</source>
        <translation>Name der Exportdatei (*.csv)</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Parameter for export</source>
        <translation>Zu exportierende Parameter</translation>
    </message>
    <message>
        <source>Base parameter</source>
        <translation>Grundparameter</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Material List (*.csv)</source>
        <translation>Materialliste (*.csv)</translation>
    </message>
    <message>
        <source>Cannot open file</source>
        <translation>Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>file &apos;%1&apos; is not valid.</source>
        <translation>Die Datei &apos;%1&apos; ist ungültig.</translation>
    </message>
    <message>
        <source>MaterialID</source>
        <translation>MaterialID</translation>
    </message>
    <message>
        <source>AquisitionID</source>
        <translation>AquisitionID</translation>
    </message>
    <message>
        <source>BaseName</source>
        <translation>BaseName</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Laboratory</source>
        <translation>Labor</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Product ID</source>
        <translation>Produkt-ID</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>First category</source>
        <translation>Erste Kategorie</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Rohdichte</translation>
    </message>
    <message>
        <source>HeatCapacity</source>
        <translation>Wärmekapazität</translation>
    </message>
    <message>
        <source>Lambda</source>
        <translation>Lambda</translation>
    </message>
    <message>
        <source>Mew</source>
        <translation>Mew</translation>
    </message>
    <message>
        <source>Aw</source>
        <translation>Aw</translation>
    </message>
    <message>
        <source>Kleff</source>
        <translation>Kleff</translation>
    </message>
    <message>
        <source>Theta80</source>
        <translation>Theta80</translation>
    </message>
    <message>
        <source>ThetaPor</source>
        <translation>ThetaPor</translation>
    </message>
    <message>
        <source>ThetaEff</source>
        <translation>ThetaEff</translation>
    </message>
    <message>
        <source>sd value</source>
        <translation>sd-Wert</translation>
    </message>
</context>
<context>
    <name>HyrMaterialDBWidget</name>
    <message>
        <source>Material database</source>
        <translation>Materialdatenbank</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Capability filter:</source>
        <translation>Fähigkeitsfilter:</translation>
    </message>
    <message>
        <source>Thermal transport</source>
        <translation>Wärmetransport</translation>
    </message>
    <message>
        <source>Vapor diffusion</source>
        <translation>Dampfdiffusion</translation>
    </message>
    <message>
        <source>Liquid water transport</source>
        <translation>Flüssigwassertransport</translation>
    </message>
    <message>
        <source>Air flow</source>
        <translation>Luftströmung</translation>
    </message>
    <message>
        <source>Salt</source>
        <translation>Salz</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <source>Simulation type</source>
        <translation>Simulationsart</translation>
    </message>
    <message>
        <source>thermal</source>
        <translation>thermisch</translation>
    </message>
    <message>
        <source>hygrothermal</source>
        <translation>hygrothermisch</translation>
    </message>
    <message>
        <source>search similar material</source>
        <translation>ähnliches Material suchen</translation>
    </message>
    <message>
        <source>Rho [kg/m3]</source>
        <translation>Rho [kg/m3]</translation>
    </message>
    <message>
        <source>Lambda [W/mK]</source>
        <translation>Lambda [W/mK]</translation>
    </message>
    <message>
        <source>µ [-]</source>
        <translation>µ [-]</translation>
    </message>
    <message>
        <source>Aw [kg/m2s05]</source>
        <translation>Aw [kg/m2s05]</translation>
    </message>
    <message>
        <source>W80 [kg/m3]</source>
        <translation>W80 [kg/m3]</translation>
    </message>
    <message>
        <source>WSat [kg/m3]</source>
        <translation>WSat [kg/m3]</translation>
    </message>
    <message>
        <source>Min. Number</source>
        <translation>Mindestanzahl</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Show material properties</source>
        <translation>Materialeigenschaften anzeigen</translation>
    </message>
    <message>
        <source>Show deprecated or removed materials</source>
        <translation>Veraltete oder entfernte Materialien anzeigen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Import material into project.</source>
        <translation>Material in das Projekt importieren.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Create new material.</source>
        <translation>Neues Material anlegen.</translation>
    </message>
    <message>
        <source>Edit currently selected material data.</source>
        <translation>Die Daten des ausgewählten Materials bearbeiten.</translation>
    </message>
    <message>
        <source>Create a modified material based on currently selected material.</source>
        <translation>Ein geändertes Material auf Grundlage des ausgewählten Materials anlegen.</translation>
    </message>
    <message>
        <source>Remove currently selected material(s).</source>
        <translation>Die ausgewählten Materialien entfernen.</translation>
    </message>
    <message>
        <source>Opens material view and edit dialog.</source>
        <translation>Öffnet den Dialog zum Ansehen und Bearbeiten des Materials.</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Export all currently visible materials as csv with the basic parameter</source>
        <translation>Alle sichtbaren Materialien mit ihren Grundparametern als CSV exportieren</translation>
    </message>
    <message>
        <source>Export list</source>
        <translation>Liste exportieren</translation>
    </message>
    <message>
        <source>Material View</source>
        <translation>Materialansicht</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <source>Density must be between 0 and 23000kg/m3</source>
        <translation>Die Rohdichte muss zwischen 0 und 23000 kg/m3 liegen</translation>
    </message>
    <message>
        <source>Lambda must be between 0 and 100000W/mK</source>
        <translation>Lambda muss zwischen 0 und 100000 W/mK liegen</translation>
    </message>
    <message>
        <source>mew must be greater 0</source>
        <translation>µ muss größer als 0 sein</translation>
    </message>
    <message>
        <source>Aw must be greater 0</source>
        <translation>Aw muss größer als 0 sein</translation>
    </message>
    <message>
        <source>w80 must be between 0 and 1000kg/m3</source>
        <translation>w80 muss zwischen 0 und 1000 kg/m3 liegen</translation>
    </message>
    <message>
        <source>wEff must be between 0 and 1000kg/m3</source>
        <translation>wEff muss zwischen 0 und 1000 kg/m3 liegen</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Producer data sheet</source>
        <translation>Herstellerdatenblatt</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>Data set date</source>
        <translation>Datum des Datensatzes</translation>
    </message>
    <message>
        <source>Production date</source>
        <translation>Herstellungsdatum</translation>
    </message>
    <message>
        <source>Sampling date</source>
        <translation>Probenahmedatum</translation>
    </message>
    <message>
        <source>Material list export</source>
        <translation>Export der Materialliste</translation>
    </message>
    <message>
        <source>The list of all visible materials was successfully export as csv file.</source>
        <translation>Die Liste aller sichtbaren Materialien wurde erfolgreich als CSV-Datei exportiert.</translation>
    </message>
    <message>
        <source>Error while exporting csv file.</source>
        <translation>Fehler beim Export der CSV-Datei.</translation>
    </message>
    <message>
        <source>Error reading file</source>
        <translation>Fehler beim Lesen der Datei</translation>
    </message>
    <message>
        <source>Could not read material file '%1'.</source>
        <translation>Die Materialdatei '%1' konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Error creating directory</source>
        <translation>Fehler beim Anlegen des Verzeichnisses</translation>
    </message>
    <message>
        <source>Cannot create directory '%1' for user material database.</source>
        <translation>Das Verzeichnis '%1' für die Benutzer-Materialdatenbank kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>New material IDs</source>
        <translation>Neue Material-IDs</translation>
    </message>
    <message>
        <source>When specifying a new material file name, you can use the suffix '_XXX' to explicitly specify the new material ID, which otherwise would be random-generated. For example, 'brick_2015' will set the material ID 2015 in the new material.</source>
        <translation>Beim Angeben eines neuen Materialdateinamens können Sie mit der Endung '_XXX' die neue Material-ID ausdrücklich festlegen, die sonst automatisch vergeben wird. Zum Beispiel setzt 'brick_2015' die Material-ID 2015 im neuen Material.</translation>
    </message>
    <message>
        <source>Select material file name</source>
        <translation>Name der Materialdatei wählen</translation>
    </message>
    <message>
        <source>Material files (*.m6)</source>
        <translation>Materialdateien (*.m6)</translation>
    </message>
    <message>
        <source>Invalid file location</source>
        <translation>Ungültiger Speicherort</translation>
    </message>
    <message>
        <source>User material files must lie directly in the user material database folder '%1'.</source>
        <translation>Benutzer-Materialdateien müssen direkt im Ordner der Benutzer-Materialdatenbank '%1' liegen.</translation>
    </message>
    <message>
        <source>Invalid material ID</source>
        <translation>Ungültige Material-ID</translation>
    </message>
    <message>
        <source>The material ID %1 is already used by a built-in material.</source>
        <translation>Die Material-ID %1 wird bereits von einem integrierten Material verwendet.</translation>
    </message>
    <message>
        <source>The material ID %1 is already used by the user material '%2'.</source>
        <translation>Die Material-ID %1 wird bereits vom Benutzermaterial '%2' verwendet.</translation>
    </message>
    <message>
        <source>Overwrite file</source>
        <translation>Datei überschreiben</translation>
    </message>
    <message>
        <source>Material file '%1' exists already, overwrite?</source>
        <translation>Die Materialdatei '%1' existiert bereits. Überschreiben?</translation>
    </message>
    <message>
        <source>New material</source>
        <translation>Neues Material</translation>
    </message>
    <message>
        <source>Duplicating material file</source>
        <translation>Materialdatei duplizieren</translation>
    </message>
    <message>
        <source>The selected material file is now copied into the user material database. You may now select a new filename for the copied material.</source>
        <translation>Die gewählte Materialdatei wird nun in die Benutzer-Materialdatenbank kopiert. Wählen Sie anschließend einen neuen Dateinamen für das kopierte Material.</translation>
    </message>
    <message>
        <source>Remove material from user database</source>
        <translation>Material aus der Benutzerdatenbank entfernen</translation>
    </message>
    <message>
        <source>Are you sure you would like to remove the material '%1' [%2] from the user material database?</source>
        <translation>Soll das Material '%1' [%2] wirklich aus der Benutzer-Materialdatenbank entfernt werden?</translation>
    </message>
    <message>
        <source>Read/write error</source>
        <translation>Lese-/Schreibfehler</translation>
    </message>
    <message>
        <source>Cannot delete file '%1'. Maybe permissions are missing or file is still opened somewhere?</source>
        <translation>Die Datei '%1' kann nicht gelöscht werden. Fehlen Berechtigungen oder ist die Datei noch anderweitig geöffnet?</translation>
    </message>
    <message>
        <source>Material Import</source>
        <translation>Materialimport</translation>
    </message>
    <message>
        <source>Material has been imported already into the project.</source>
        <translation>Das Material wurde bereits in das Projekt importiert.</translation>
    </message>
</context>
<context>
    <name>HyrMaterialChartTableWidget</name>
    <message>
        <source>Error while creating T(u) function from u(T) for material &apos;%1&apos;.</source>
        <translation>Fehler beim Erzeugen der Funktion T(u) aus u(T) für das Material &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Function type</source>
        <translation>Funktionstyp</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erzeugen</translation>
    </message>
    <message>
        <source>Create the liquid conductivity function from the liquid diffusivity and moisture storage functions</source>
        <translation>Flüssigwasserleitfähigkeit aus der Flüssigwasserdiffusivität und den Feuchtespeicherfunktionen erzeugen</translation>
    </message>
    <message>
        <source>Create Kl from Dl</source>
        <translation>Kl aus Dl erzeugen</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Vervollständigen</translation>
    </message>
    <message>
        <source>Clear all models for this section except the selected one</source>
        <translation>Alle Modelle dieses Abschnitts außer dem gewählten löschen</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Aufräumen</translation>
    </message>
    <message>
        <source>Copy chart 1</source>
        <translation>Diagramm 1 kopieren</translation>
    </message>
    <message>
        <source>Copy data 1</source>
        <translation>Daten 1 kopieren</translation>
    </message>
    <message>
        <source>The x values must increase strictly; the material keeps its previous function.</source>
        <translation>Die x-Werte müssen streng monoton steigen; das Material behält seine bisherige Funktion.</translation>
    </message>
    <message>
        <source>Add row above from selected row</source>
        <translation>Zeile über der gewählten Zeile einfügen</translation>
    </message>
    <message>
        <source>Delete selected row.</source>
        <translation>Gewählte Zeile löschen.</translation>
    </message>
    <message>
        <source>Copy data set from clipboard (x and y data).</source>
        <translation>Datensatz aus der Zwischenablage einfügen (x- und y-Werte).</translation>
    </message>
    <message>
        <source>Export data set to clipboard.</source>
        <translation>Datensatz in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Change row count. If add rows will added or deleted at/from the end of the data set.</source>
        <translation>Zeilenzahl ändern. Zeilen werden am Ende des Datensatzes angefügt oder entfernt.</translation>
    </message>
    <message>
        <source>Change row count. If add rows will be added at the end of the data set.</source>
        <translation>Zeilenzahl ändern. Neue Zeilen werden am Ende des Datensatzes angefügt.</translation>
    </message>
    <message>
        <source>Air permeability as function of moisture content</source>
        <translation>Luftpermeabilität in Abhängigkeit vom Feuchtegehalt</translation>
    </message>
    <message>
        <source>Air permeability as function of moisture content (linear model)</source>
        <translation>Luftpermeabilität in Abhängigkeit vom Feuchtegehalt (lineares Modell)</translation>
    </message>
    <message>
        <source>Thermal conductivity as function of moisture content (linear model)</source>
        <translation>Wärmeleitfähigkeit in Abhängigkeit vom Feuchtegehalt (lineares Modell)</translation>
    </message>
    <message>
        <source>Thermal conductivity as function of moisture content</source>
        <translation>Wärmeleitfähigkeit in Abhängigkeit vom Feuchtegehalt</translation>
    </message>
    <message>
        <source>Thermal conductivity as function of temperature</source>
        <translation>Wärmeleitfähigkeit in Abhängigkeit von der Temperatur</translation>
    </message>
    <message>
        <source>Vapor resistance (sd-value) as function of relative humidity (normal and/or plus direction)</source>
        <translation>Dampfdiffusionswiderstand (sd-Wert) in Abhängigkeit von der relativen Luftfeuchte (normale und/oder positive Richtung)</translation>
    </message>
    <message>
        <source>Vapor resistance (sd-value) as function of relative humidity (minus direction)</source>
        <translation>Dampfdiffusionswiderstand (sd-Wert) in Abhängigkeit von der relativen Luftfeuchte (negative Richtung)</translation>
    </message>
    <message>
        <source>Moisture content as function of capillary pressure (desorption)</source>
        <translation>Feuchtegehalt in Abhängigkeit vom Kapillardruck (Desorption)</translation>
    </message>
    <message>
        <source>Moisture storage model 'Gauss Function'</source>
        <translation>Feuchtespeichermodell 'Gauß-Funktion'</translation>
    </message>
    <message>
        <source>Moisture storage model 'vanGenuchten Function'</source>
        <translation>Feuchtespeichermodell 'van-Genuchten-Funktion'</translation>
    </message>
    <message>
        <source>Moisture content as function of relative humidity</source>
        <translation>Feuchtegehalt in Abhängigkeit von der relativen Luftfeuchte</translation>
    </message>
    <message>
        <source>Mass of unfrozen water as function of temperature (internal model)</source>
        <translation>Masse des ungefrorenen Wassers in Abhängigkeit von der Temperatur (internes Modell)</translation>
    </message>
    <message>
        <source>Mass of unfrozen water as function of temperature (spline)</source>
        <translation>Masse des ungefrorenen Wassers in Abhängigkeit von der Temperatur (Spline)</translation>
    </message>
    <message>
        <source>Liquid conductivity as function of moisture content</source>
        <translation>Flüssigwasserleitfähigkeit in Abhängigkeit vom Feuchtegehalt</translation>
    </message>
    <message>
        <source>Liquid diffusivity as function of moisture content</source>
        <translation>Flüssigwasserdiffusivität in Abhängigkeit vom Feuchtegehalt</translation>
    </message>
    <message>
        <source>Generated Kirchhoff potential as function of moisture content</source>
        <translation>Erzeugtes Kirchhoff-Potential in Abhängigkeit vom Feuchtegehalt</translation>
    </message>
    <message>
        <source>Vapor permeability as function of moisture content</source>
        <translation>Dampfleitfähigkeit in Abhängigkeit vom Feuchtegehalt</translation>
    </message>
    <message>
        <source>Vapor diffusion resistance factor (µ-value) as function of moisture content for a layer with 1mm thickness</source>
        <translation>Wasserdampf-Diffusionswiderstandszahl (µ-Wert) in Abhängigkeit vom Feuchtegehalt für eine Schicht von 1 mm Dicke</translation>
    </message>
    <message>
        <source>Vapor permeability as function of moisture content - standard model</source>
        <translation>Dampfleitfähigkeit in Abhängigkeit vom Feuchtegehalt - Standardmodell</translation>
    </message>
    <message>
        <source>Inner energy as function of temperature</source>
        <translation>Innere Energie in Abhängigkeit von der Temperatur</translation>
    </message>
    <message>
        <source>No model set.</source>
        <translation>Kein Modell gesetzt.</translation>
    </message>
    <message>
        <source>Type not valid</source>
        <translation>Typ ungültig</translation>
    </message>
    <message>
        <source>Moisture content in [m3/m3]</source>
        <translation>Feuchtegehalt in [m3/m3]</translation>
    </message>
    <message>
        <source>Air permeability in [s]</source>
        <translation>Luftpermeabilität in [s]</translation>
    </message>
    <message>
        <source>Thermal conductivity in [W/mK]</source>
        <translation>Wärmeleitfähigkeit in [W/mK]</translation>
    </message>
    <message>
        <source>Temperature in [C]</source>
        <translation>Temperatur in [C]</translation>
    </message>
    <message>
        <source>Relative humidity in [-]</source>
        <translation>Relative Luftfeuchte in [-]</translation>
    </message>
    <message>
        <source>sd-value in [m]</source>
        <translation>sd-Wert in [m]</translation>
    </message>
    <message>
        <source>Capillary pressure in [log(Pa)]</source>
        <translation>Kapillardruck in [log(Pa)]</translation>
    </message>
    <message>
        <source>Temperature in [K]</source>
        <translation>Temperatur in [K]</translation>
    </message>
    <message>
        <source>Water mass in [kg/m3]</source>
        <translation>Wassermasse in [kg/m3]</translation>
    </message>
    <message>
        <source>Logarithmic liquid conductivity in [log(s)]</source>
        <translation>Logarithmische Flüssigwasserleitfähigkeit in [log(s)]</translation>
    </message>
    <message>
        <source>Logarithmic liquid diffusivity in [log(m2/s)]</source>
        <translation>Logarithmische Flüssigwasserdiffusivität in [log(m2/s)]</translation>
    </message>
    <message>
        <source>Kirchhoff potential</source>
        <translation>Kirchhoff-Potential</translation>
    </message>
    <message>
        <source>Logarithmic vapor permeability in [log(s)]</source>
        <translation>Logarithmische Dampfleitfähigkeit in [log(s)]</translation>
    </message>
    <message>
        <source>µ-value in [-]</source>
        <translation>µ-Wert in [-]</translation>
    </message>
    <message>
        <source>Vapor permeability in [s]</source>
        <translation>Dampfleitfähigkeit in [s]</translation>
    </message>
    <message>
        <source>Inner energy in [J/m3]</source>
        <translation>Innere Energie in [J/m3]</translation>
    </message>
    <message>
        <source>No Kirchhoff potential for air or water-tight material.</source>
        <translation>Kein Kirchhoff-Potential für Luft oder wasserdichtes Material.</translation>
    </message>
    <message>
        <source>Kirchhoff potential cannot be calculated from the current material data.</source>
        <translation>Das Kirchhoff-Potential kann aus den aktuellen Materialdaten nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Conversion is not possible: %1</source>
        <translation>Umrechnung nicht möglich: %1</translation>
    </message>
    <message>
        <source>Material is set to air-tight. The flag must be cleared before air flow parameters can be specified.</source>
        <translation>Das Material ist als luftdicht gekennzeichnet. Die Kennzeichnung muss entfernt werden, bevor Luftströmungsparameter angegeben werden können.</translation>
    </message>
    <message>
        <source>Material is air. It is not possible to create a mwu(T) function for air.</source>
        <translation>Das Material ist Luft. Für Luft kann keine mwu(T)-Funktion erzeugt werden.</translation>
    </message>
    <message>
        <source>Material has no moisture storage. It is not possible to create a mwu(T) function.</source>
        <translation>Das Material hat keine Feuchtespeicherung. Es kann keine mwu(T)-Funktion erzeugt werden.</translation>
    </message>
    <message>
        <source>Cannot create mwu(T) function.</source>
        <translation>Die mwu(T)-Funktion kann nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Now all other model data of this section will be deleted except the selected one. Do you want to proceed?</source>
        <translation>Alle anderen Modelldaten dieses Abschnitts außer den gewählten werden jetzt gelöscht. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Cannot create liquid conductivity function</source>
        <translation>Flüssigwasserleitfähigkeit kann nicht erzeugt werden</translation>
    </message>
    <message>
        <source>The liquid diffusivity function cannot be converted to a liquid conductivity function.

%1</source>
        <translation>Die Flüssigwasserdiffusivität kann nicht in eine Flüssigwasserleitfähigkeit umgerechnet werden.

%1</translation>
    </message>
    <message>
        <source>Replace liquid diffusivity function</source>
        <translation>Flüssigwasserdiffusivität ersetzen</translation>
    </message>
    <message>
        <source>The liquid diffusivity function will be replaced by the calculated liquid conductivity function.

The original diffusivity function will be removed from the material. Continue?</source>
        <translation>Die Flüssigwasserdiffusivität wird durch die berechnete Flüssigwasserleitfähigkeit ersetzt.

Die ursprüngliche Diffusivitätsfunktion wird aus dem Material entfernt. Fortfahren?</translation>
    </message>
    <message>
        <source>Error while copy from clipboard</source>
        <translation>Fehler beim Einfügen aus der Zwischenablage</translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation>Feuchtegehalt</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Capillary pressure</source>
        <translation>Kapillardruck</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>V3</source>
        <translation>V3</translation>
    </message>
    <message>
        <source>%1l
[m%2/m%2]</source>
        <translation>%1l
[m%2/m%2]</translation>
    </message>
    <message>
        <source>%1
[W/mK]</source>
        <translation>%1
[W/mK]</translation>
    </message>
    <message>
        <source>%1
[-]</source>
        <translation>%1
[-]</translation>
    </message>
</context>
<context>
    <name>HyrMaterialEditCheckMessage</name>
    <message>
        <source>Material check</source>
        <translation>Materialprüfung</translation>
    </message>
</context>
<context>
    <name>HyrMaterialEditDialog</name>
    <message>
        <source>Material editor</source>
        <translation>Materialeditor</translation>
    </message>
    <message>
        <source>Material editor - %1 [read-only/built-in material]</source>
        <translation>Materialeditor - %1 [schreibgeschützt/integriertes Material]</translation>
    </message>
    <message>
        <source>Read-only material</source>
        <translation>Schreibgeschütztes Material</translation>
    </message>
    <message>
        <source>The selected material file is write-protected, since it is part of the built-in material database. While you can inspect and even change properties of the material in the dialog, you may not save the changes. If you intend to create a modified version of the material, duplicate the material first!</source>
        <translation>Die gewählte Materialdatei ist schreibgeschützt, da sie zur integrierten Materialdatenbank gehört. Sie können die Eigenschaften des Materials im Dialog ansehen und sogar ändern, aber die Änderungen nicht speichern. Wenn Sie eine geänderte Fassung des Materials anlegen möchten, duplizieren Sie das Material zuerst!</translation>
    </message>
    <message>
        <source>Editing material from user-database</source>
        <translation>Material aus der Benutzerdatenbank bearbeiten</translation>
    </message>
    <message>
        <source>You are editing a material that is located in the user material database. The changes will affect all projects that use/reference this material file.</source>
        <translation>Sie bearbeiten ein Material aus der Benutzer-Materialdatenbank. Die Änderungen wirken sich auf alle Projekte aus, die diese Materialdatei verwenden/referenzieren.</translation>
    </message>
    <message>
        <source>Material editor - %1 </source>
        <translation>Materialeditor - %1 </translation>
    </message>
    <message>
        <source>Read material file and restore dialog to original values (this will overwrite all changes made in the dialog)?</source>
        <translation>Materialdatei neu einlesen und den Dialog auf die ursprünglichen Werte zurücksetzen (dabei gehen alle Änderungen im Dialog verloren)?</translation>
    </message>
    <message>
        <source>Error saving file</source>
        <translation>Fehler beim Speichern der Datei</translation>
    </message>
    <message>
        <source>The function table '%1' holds x values that do not increase strictly. Correct them before saving.</source>
        <translation>Die Funktionstabelle '%1' enthält x-Werte, die nicht streng monoton steigen. Bitte korrigieren Sie diese vor dem Speichern.</translation>
    </message>
    <message>
        <source>Could not save material file '%1'.</source>
        <translation>Die Materialdatei '%1' konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>HyrMaterialEditWidget</name>
    <message>
        <source>Material core properties</source>
        <translation>Materialeigenschaften</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Capabilities:</source>
        <translation>Fähigkeiten:</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Show all parameters</source>
        <translation>Alle Parameter anzeigen</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Kennzeichen</translation>
    </message>
    <message>
        <source>Water tight</source>
        <translation>Wasserdicht</translation>
    </message>
    <message>
        <source>Vapour tight</source>
        <translation>Dampfdicht</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Air tight</source>
        <translation>Luftdicht</translation>
    </message>
    <message>
        <source>Wood</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Wood based</source>
        <translation>Holzbasiert</translation>
    </message>
    <message>
        <source>Foil</source>
        <translation>Folie</translation>
    </message>
    <message>
        <source>Liquid</source>
        <translation>Flüssigkeit</translation>
    </message>
    <message>
        <source>Liquid water transport is only used when gravity is enabled and transport in y-direction is possible.</source>
        <translation>Flüssigwassertransport wird nur berechnet, wenn die Schwerkraft eingeschaltet und Transport in y-Richtung möglich ist.</translation>
    </message>
    <message>
        <source>Liquid transport requires gravity</source>
        <translation>Flüssigtransport benötigt Schwerkraft</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Descriptions</source>
        <translation>Beschreibungen</translation>
    </message>
    <message>
        <source>Producer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>ProductID:</source>
        <translation>Produkt-ID:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datumsangaben</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Production date:</source>
        <translation>Herstellungsdatum:</translation>
    </message>
    <message>
        <source>Sampling date:</source>
        <translation>Probenahmedatum:</translation>
    </message>
    <message>
        <source>Extended identification</source>
        <translation>Erweiterte Identifikation</translation>
    </message>
    <message>
        <source>Product / Manufacturer</source>
        <translation>Produkt / Hersteller</translation>
    </message>
    <message>
        <source>Display name:</source>
        <translation>Anzeigename:</translation>
    </message>
    <message>
        <source>Short product description:</source>
        <translation>Kurze Produktbeschreibung:</translation>
    </message>
    <message>
        <source>Manufacturer notes:</source>
        <translation>Herstellerhinweise:</translation>
    </message>
    <message>
        <source>Image file:</source>
        <translation>Bilddatei:</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
    <message>
        <source>Sampling / Laboratory</source>
        <translation>Probenahme / Labor</translation>
    </message>
    <message>
        <source>Investigator:</source>
        <translation>Bearbeiter:</translation>
    </message>
    <message>
        <source>Sample ID:</source>
        <translation>Proben-ID:</translation>
    </message>
    <message>
        <source>Sampling method:</source>
        <translation>Probenahmeverfahren:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Sampling context:</source>
        <translation>Probenahmekontext:</translation>
    </message>
    <message>
        <source>Tested variant:</source>
        <translation>Geprüfte Variante:</translation>
    </message>
    <message>
        <source>Sample preparation:</source>
        <translation>Probenvorbereitung:</translation>
    </message>
    <message>
        <source>Sample condition:</source>
        <translation>Probenzustand:</translation>
    </message>
    <message>
        <source>Performed tests:</source>
        <translation>Durchgeführte Prüfungen:</translation>
    </message>
    <message>
        <source>Test report ID:</source>
        <translation>Prüfbericht-ID:</translation>
    </message>
    <message>
        <source>Use / Simulation</source>
        <translation>Verwendung / Simulation</translation>
    </message>
    <message>
        <source>Use notes:</source>
        <translation>Verwendungshinweise:</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Aktualisierungen:</translation>
    </message>
    <message>
        <source>Simulation input notes:</source>
        <translation>Hinweise zur Simulationseingabe:</translation>
    </message>
    <message>
        <source>Direction names</source>
        <translation>Richtungsnamen</translation>
    </message>
    <message>
        <source>U direction:</source>
        <translation>U-Richtung:</translation>
    </message>
    <message>
        <source>V direction:</source>
        <translation>V-Richtung:</translation>
    </message>
    <message>
        <source>W direction:</source>
        <translation>W-Richtung:</translation>
    </message>
    <message>
        <source>Administrative metadata</source>
        <translation>Verwaltungsdaten</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Urheberrecht:</translation>
    </message>
    <message>
        <source>Signature source:</source>
        <translation>Signaturquelle:</translation>
    </message>
    <message>
        <source>Data sheet source:</source>
        <translation>Datenblattquelle:</translation>
    </message>
    <message>
        <source>Deprecated state:</source>
        <translation>Veraltet-Status:</translation>
    </message>
    <message>
        <source>Aquisition ID:</source>
        <translation>Erfassungs-ID:</translation>
    </message>
    <message>
        <source>Frost damage check:</source>
        <translation>Frostschadensprüfung:</translation>
    </message>
    <message>
        <source>Quality flags:</source>
        <translation>Qualitätskennzeichen:</translation>
    </message>
    <message>
        <source>Hatching:</source>
        <translation>Schraffur:</translation>
    </message>
    <message>
        <source>Database types:</source>
        <translation>Datenbanktypen:</translation>
    </message>
    <message>
        <source>Thermal transport</source>
        <translation>Wärmetransport</translation>
    </message>
    <message>
        <source>Function type:</source>
        <translation>Funktionstyp:</translation>
    </message>
    <message>
        <source>Thermal storage</source>
        <translation>Wärmespeicherung</translation>
    </message>
    <message>
        <source>No model</source>
        <translation>Kein Modell</translation>
    </message>
    <message>
        <source>u(T) function</source>
        <translation>u(T)-Funktion</translation>
    </message>
    <message>
        <source>Moisture storage</source>
        <translation>Feuchtespeicherung</translation>
    </message>
    <message>
        <source>Vapor transport</source>
        <translation>Dampftransport</translation>
    </message>
    <message>
        <source>Liquid transport</source>
        <translation>Flüssigwassertransport</translation>
    </message>
    <message>
        <source>Air transport</source>
        <translation>Lufttransport</translation>
    </message>
    <message>
        <source>Kirchhoff potential</source>
        <translation>Kirchhoff-Potential</translation>
    </message>
    <message>
        <source>Ice</source>
        <translation>Eis</translation>
    </message>
    <message>
        <source>Material name</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>Material producer</source>
        <translation>Materialhersteller</translation>
    </message>
    <message>
        <source>Material product ID</source>
        <translation>Produkt-ID des Materials</translation>
    </message>
    <message>
        <source>Material data source</source>
        <translation>Datenquelle des Materials</translation>
    </message>
    <message>
        <source>Material display name</source>
        <translation>Anzeigename des Materials</translation>
    </message>
    <message>
        <source>Sampling context</source>
        <translation>Probenahmekontext</translation>
    </message>
    <message>
        <source>Tested variant</source>
        <translation>Geprüfte Variante</translation>
    </message>
    <message>
        <source>Sample preparation</source>
        <translation>Probenvorbereitung</translation>
    </message>
    <message>
        <source>Sample condition</source>
        <translation>Probenzustand</translation>
    </message>
    <message>
        <source>Performed tests</source>
        <translation>Durchgeführte Prüfungen</translation>
    </message>
    <message>
        <source>Test report ID</source>
        <translation>Prüfbericht-ID</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Aktualisierungen</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not possible</source>
        <translation>Nicht möglich</translation>
    </message>
    <message>
        <source>Possible</source>
        <translation>Möglich</translation>
    </message>
    <message>
        <source>No transport</source>
        <translation>Kein Transport</translation>
    </message>
    <message>
        <source>Moisture-dependent: linear</source>
        <translation>Feuchteabhängig: linear</translation>
    </message>
    <message>
        <source>Moisture-dependent spline</source>
        <translation>Feuchteabhängiger Spline</translation>
    </message>
    <message>
        <source>Temperature-dependent spline</source>
        <translation>Temperaturabhängiger Spline</translation>
    </message>
    <message>
        <source>No moisture storage</source>
        <translation>Keine Feuchtespeicherung</translation>
    </message>
    <message>
        <source>Moisture retention spline</source>
        <translation>Spline der Feuchtespeicherfunktion</translation>
    </message>
    <message>
        <source>Sorption isotherm</source>
        <translation>Sorptionsisotherme</translation>
    </message>
    <message>
        <source>No vapor transport</source>
        <translation>Kein Dampftransport</translation>
    </message>
    <message>
        <source>Kv moisture-dependent spline</source>
        <translation>Kv, feuchteabhängiger Spline</translation>
    </message>
    <message>
        <source>µ relative humidity dependent spline</source>
        <translation>µ, von der relativen Feuchte abhängiger Spline</translation>
    </message>
    <message>
        <source>Kv moisture-dependent: linear</source>
        <translation>Kv, feuchteabhängig: linear</translation>
    </message>
    <message>
        <source>No liquid transport</source>
        <translation>Kein Flüssigwassertransport</translation>
    </message>
    <message>
        <source>Liquid conductivity moisture-dependent spline</source>
        <translation>Flüssigwasserleitfähigkeit, feuchteabhängiger Spline</translation>
    </message>
    <message>
        <source>Liquid diffusivity moisture-dependent spline</source>
        <translation>Flüssigwasserdiffusivität, feuchteabhängiger Spline</translation>
    </message>
    <message>
        <source>No air transport</source>
        <translation>Kein Lufttransport</translation>
    </message>
    <message>
        <source>Moisture dependent linear model</source>
        <translation>Feuchteabhängiges lineares Modell</translation>
    </message>
    <message>
        <source>Moisture dependent spline</source>
        <translation>Feuchteabhängiger Spline</translation>
    </message>
    <message>
        <source>No ice calculation</source>
        <translation>Keine Eisberechnung</translation>
    </message>
    <message>
        <source>Default ice calculation</source>
        <translation>Standard-Eisberechnung</translation>
    </message>
    <message>
        <source>Given mwu(T) function</source>
        <translation>Angegebene mwu(T)-Funktion</translation>
    </message>
    <message>
        <source>Image cannot be loaded</source>
        <translation>Bild kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Error change base parameter</source>
        <translation>Fehler beim Ändern des Basisparameters</translation>
    </message>
    <message>
        <source>Cannot set new value (%L1) for Theta_Por</source>
        <translation>Der neue Wert (%L1) kann für Theta_Por nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Function scaling.</source>
        <translation>Funktionsskalierung.</translation>
    </message>
    <message>
        <source>Change of porosity should lead to scaling of Kv(Thetal) and Kg(Thetal) function.</source>
        <translation>Eine Änderung der Porosität sollte zur Skalierung der Funktionen Kv(Thetal) und Kg(Thetal) führen. </translation>
    </message>
    <message>
        <source>Should these functions be scaled?</source>
        <translation>Sollen diese Funktionen skaliert werden?</translation>
    </message>
    <message>
        <source>Theta_Por was changed hence the following functions must be changed
</source>
        <translation>Theta_Por wurde geändert, daher müssen die folgenden Funktionen angepasst werden
</translation>
    </message>
    <message>
        <source>
 - Vapor conductivity Kv(Theta_l)</source>
        <translation>
 - Dampfleitfähigkeit Kv(Theta_l)</translation>
    </message>
    <message>
        <source>
 - Air permeability Kg(Theta_l)</source>
        <translation>
 - Luftpermeabilität Kg(Theta_l)</translation>
    </message>
    <message>
        <source>Theta_Por changed.</source>
        <translation>Theta_Por geändert.</translation>
    </message>
    <message>
        <source>Error scaling Kv function</source>
        <translation>Fehler beim Skalieren der Kv-Funktion</translation>
    </message>
    <message>
        <source>Error scaling Kg function</source>
        <translation>Fehler beim Skalieren der Kg-Funktion</translation>
    </message>
    <message>
        <source>Change of ThetaEff should lead to scaling of moisture storage, liquid conductivity and thermal conductivity functions.</source>
        <translation>Eine Änderung von ThetaEff sollte zur Skalierung der Feuchtespeicher-, Flüssigwasserleitfähigkeits- und Wärmeleitfähigkeitsfunktionen führen. </translation>
    </message>
    <message>
        <source>Theta_Eff was changed hence the following functions must be changed
</source>
        <translation>Theta_Eff wurde geändert, daher müssen die folgenden Funktionen angepasst werden
</translation>
    </message>
    <message>
        <source>
 - Moisture rentention Theta_l(pC)</source>
        <translation>
 - Feuchtespeicherfunktion Theta_l(pC)</translation>
    </message>
    <message>
        <source>
 - Reverse moisture rentention pC(Theta_l)</source>
        <translation>
 - Umkehrfunktion der Feuchtespeicherfunktion pC(Theta_l)</translation>
    </message>
    <message>
        <source>
 - Sorption isotherm Theta_l(RH)</source>
        <translation>
 - Sorptionsisotherme Theta_l(RH)</translation>
    </message>
    <message>
        <source>
 - Liquid conductivity Kl(Theta_l)</source>
        <translation>
 - Flüssigwasserleitfähigkeit Kl(Theta_l)</translation>
    </message>
    <message>
        <source>
 - Liquid diffusivity Dl(Theta_l)</source>
        <translation>
 - Flüssigwasserdiffusivität Dl(Theta_l)</translation>
    </message>
    <message>
        <source>
 - Thermal conductivity Lambda(Theta_l)</source>
        <translation>
 - Wärmeleitfähigkeit Lambda(Theta_l)</translation>
    </message>
    <message>
        <source>Theta_Eff changed.</source>
        <translation>Theta_Eff geändert.</translation>
    </message>
    <message>
        <source>Error scaling Theta_l(pC) function</source>
        <translation>Fehler beim Skalieren der Funktion Theta_l(pC)</translation>
    </message>
    <message>
        <source>Error scaling pC(Theta_l) function</source>
        <translation>Fehler beim Skalieren der Funktion pC(Theta_l)</translation>
    </message>
    <message>
        <source>Error scaling Theta_l(rh) function</source>
        <translation>Fehler beim Skalieren der Funktion Theta_l(rh)</translation>
    </message>
    <message>
        <source>Error scaling a function</source>
        <translation>Fehler beim Skalieren einer Funktion</translation>
    </message>
    <message>
        <source>Error scaling Kl(Theta_l) function</source>
        <translation>Fehler beim Skalieren der Funktion Kl(Theta_l)</translation>
    </message>
    <message>
        <source>Error scaling Dl(Theta_l) function</source>
        <translation>Fehler beim Skalieren der Funktion Dl(Theta_l)</translation>
    </message>
    <message>
        <source>Error scaling Lambda(Theta_l) function</source>
        <translation>Fehler beim Skalieren der Funktion Lambda(Theta_l)</translation>
    </message>
    <message>
        <source>Change Aw</source>
        <translation>Aw ändern</translation>
    </message>
    <message>
        <source>Change of Aw should lead to change of Kleff and scaling of liquid conductivity function. Should we change these too?</source>
        <translation>Eine Änderung von Aw sollte zur Änderung von Kleff und zur Skalierung der Flüssigwasserleitfähigkeit führen. Sollen diese ebenfalls geändert werden?</translation>
    </message>
    <message>
        <source>Change of Aw should lead to change of Dleff and scaling of liquid conductivity function. Should we change these too?</source>
        <translation>Eine Änderung von Aw sollte zur Änderung von Dleff und zur Skalierung der Flüssigwasserleitfähigkeit führen. Sollen diese ebenfalls geändert werden?</translation>
    </message>
    <message>
        <source>Change µ</source>
        <translation>µ ändern</translation>
    </message>
    <message>
        <source>Change of µ should lead to change of vapor transport function. Should we proceed with this scaling?</source>
        <translation>Eine Änderung von µ sollte zur Änderung der Dampftransportfunktion führen. Soll diese Skalierung durchgeführt werden?</translation>
    </message>
    <message>
        <source>Error scaling Kv(Theta_l) function</source>
        <translation>Fehler beim Skalieren der Funktion Kv(Theta_l)</translation>
    </message>
    <message>
        <source>Error scaling mew(RH) function</source>
        <translation>Fehler beim Skalieren der Funktion mew(RH)</translation>
    </message>
    <message>
        <source>The functions cannot be scaled, because the previous value is 0 or missing.</source>
        <translation>Die Funktionen können nicht skaliert werden, da der bisherige Wert 0 ist oder fehlt.</translation>
    </message>
    <message>
        <source>Change sd-value</source>
        <translation>sd-Wert ändern</translation>
    </message>
    <message>
        <source>Change of sd-value should lead to change of µ-value and scaling of vapor transport function. Should we proceed with this scaling?</source>
        <translation>Eine Änderung des sd-Werts sollte zur Änderung des µ-Werts und zur Skalierung der Dampftransportfunktion führen. Soll diese Skalierung durchgeführt werden?</translation>
    </message>
    <message>
        <source>Change Kleff</source>
        <translation>Kleff ändern</translation>
    </message>
    <message>
        <source>Change of Kleff should lead to change of Aw and scaling of liquid conductivity function. Should we change these too?</source>
        <translation>Eine Änderung von Kleff sollte zur Änderung von Aw und zur Skalierung der Flüssigwasserleitfähigkeit führen. Sollen diese ebenfalls geändert werden?</translation>
    </message>
    <message>
        <source>Change Dleff</source>
        <translation>Dleff ändern</translation>
    </message>
    <message>
        <source>Change of Dleff should lead to change of Aw and scaling of liquid conductivity function. Should we change these too?</source>
        <translation>Eine Änderung von Dleff sollte zur Änderung von Aw und zur Skalierung der Flüssigwasserleitfähigkeit führen. Sollen diese ebenfalls geändert werden?</translation>
    </message>
    <message>
        <source>Change Kg</source>
        <translation>Kg ändern</translation>
    </message>
    <message>
        <source>Change of Kg should lead to scaling of Kg(Thetal) function. Should we change these too?</source>
        <translation>Eine Änderung von Kg sollte zur Skalierung der Funktion Kg(Thetal) führen. Soll diese ebenfalls geändert werden?</translation>
    </message>
    <message>
        <source>Error scaling Kg(Theta_l) function</source>
        <translation>Fehler beim Skalieren der Funktion Kg(Theta_l)</translation>
    </message>
    <message>
        <source>Lambda changed</source>
        <translation>Lambda geändert</translation>
    </message>
    <message>
        <source>Change of base parameter lambda doesn't lead to a scaling of an existing lmbda(Thetal) or lambda(T) function</source>
        <translation>Eine Änderung des Basisparameters Lambda führt nicht zur Skalierung einer vorhandenen Funktion lambda(Thetal) oder lambda(T).</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>HyrMaterialErrorOrWarningDialog</name>
    <message>
        <source>Errors or Warnings in Material</source>
        <translation>Fehler oder Warnungen im Material</translation>
    </message>
    <message>
        <source> Exist and is valid.</source>
        <translation> Vorhanden und gültig.</translation>
    </message>
    <message>
        <source>function U(T).</source>
        <translation>Funktion U(T).</translation>
    </message>
    <message>
        <source> Function not valid.</source>
        <translation> Funktion ungültig.</translation>
    </message>
    <message>
        <source>base parameter cet (heat capacity).</source>
        <translation>Basisparameter cet (Wärmekapazität).</translation>
    </message>
    <message>
        <source> No value given.</source>
        <translation> Kein Wert angegeben.</translation>
    </message>
    <message>
        <source>base parameter rho (bulk density).</source>
        <translation>Basisparameter rho (Rohdichte).</translation>
    </message>
    <message>
        <source>function Lambda(Thetal).</source>
        <translation>Funktion Lambda(Thetal).</translation>
    </message>
    <message>
        <source> First Lambda value should be base parameter Lambda_Dry.</source>
        <translation> Der erste Lambda-Wert sollte dem Basisparameter Lambda_Dry entsprechen.</translation>
    </message>
    <message>
        <source> First Thetal value should be 0.</source>
        <translation> Der erste Thetal-Wert sollte 0 sein.</translation>
    </message>
    <message>
        <source> Last Thetal value should be Theta_Eff.</source>
        <translation> Der letzte Thetal-Wert sollte Theta_Eff sein.</translation>
    </message>
    <message>
        <source>function Lambda(ThetaIce).</source>
        <translation>Funktion Lambda(ThetaIce).</translation>
    </message>
    <message>
        <source>function Lambda(T).</source>
        <translation>Funktion Lambda(T).</translation>
    </message>
    <message>
        <source> Lambda value at 23°C should be base parameter Lambda_Dry.</source>
        <translation> Der Lambda-Wert bei 23°C sollte dem Basisparameter Lambda_Dry entsprechen.</translation>
    </message>
    <message>
        <source>base parameter Lambda_Dry (thermal conductivity of dry material).</source>
        <translation>Basisparameter Lambda_Dry (Wärmeleitfähigkeit des trockenen Materials).</translation>
    </message>
    <message>
        <source> Given base parameter Lambda is wrong (&lt; 1.0e-20).</source>
        <translation> Der angegebene Basisparameter Lambda ist falsch (&lt; 1.0e-20).</translation>
    </message>
    <message>
        <source>function Thetal(pc).</source>
        <translation>Funktion Thetal(pc).</translation>
    </message>
    <message>
        <source> First Thetal value is wrong. It should be Theta_Eff.</source>
        <translation> Der erste Thetal-Wert ist falsch. Er sollte Theta_Eff sein.</translation>
    </message>
    <message>
        <source> First pc value is wrong. It should be 0.</source>
        <translation> Der erste pc-Wert ist falsch. Er sollte 0 sein.</translation>
    </message>
    <message>
        <source> Last Thetal value is wrong. It should be 0.</source>
        <translation> Der letzte Thetal-Wert ist falsch. Er sollte 0 sein.</translation>
    </message>
    <message>
        <source> Function exist but base parameter Theta_Eff doesn't exist.</source>
        <translation> Die Funktion ist vorhanden, der Basisparameter Theta_Eff aber nicht.</translation>
    </message>
    <message>
        <source> Function is not monotonic.</source>
        <translation> Die Funktion ist nicht monoton.</translation>
    </message>
    <message>
        <source> The high-moisture transition may cause very small solver time steps.</source>
        <translation> Der Übergang bei hoher Feuchte kann sehr kleine Zeitschritte des Lösers verursachen.</translation>
    </message>
    <message>
        <source>function pc(Thetal).</source>
        <translation>Funktion pc(Thetal).</translation>
    </message>
    <message>
        <source> First Thetal value is wrong. It should be 0.</source>
        <translation> Der erste Thetal-Wert ist falsch. Er sollte 0 sein.</translation>
    </message>
    <message>
        <source> Last pc value is wrong. It should be 0.</source>
        <translation> Der letzte pc-Wert ist falsch. Er sollte 0 sein.</translation>
    </message>
    <message>
        <source> Last Thetal value is wrong. It should be Theta_Eff</source>
        <translation> Der letzte Thetal-Wert ist falsch. Er sollte Theta_Eff sein.</translation>
    </message>
    <message>
        <source>function RH(Thetal).</source>
        <translation>Funktion RH(Thetal).</translation>
    </message>
    <message>
        <source>function Thetal(RH).</source>
        <translation>Funktion Thetal(RH).</translation>
    </message>
    <message>
        <source>function mwu(T).</source>
        <translation>Funktion mwu(T).</translation>
    </message>
    <message>
        <source> Last temperature value is wrong. It should be 273.15K.</source>
        <translation> Der letzte Temperaturwert ist falsch. Er sollte 273.15K sein.</translation>
    </message>
    <message>
        <source> Function calculated from moisture storage function is not monotonic. Create an own mwu(T) function.</source>
        <translation> Die aus der Feuchtespeicherfunktion berechnete Funktion ist nicht monoton. Legen Sie eine eigene mwu(T)-Funktion an.</translation>
    </message>
    <message>
        <source>base parameter Theta_Eff.</source>
        <translation>Basisparameter Theta_Eff.</translation>
    </message>
    <message>
        <source>base parameter Theta_Por.</source>
        <translation>Basisparameter Theta_Por.</translation>
    </message>
    <message>
        <source>model GAUSS.</source>
        <translation>Modell GAUSS.</translation>
    </message>
    <message>
        <source>model vanGenuchten.</source>
        <translation>Modell vanGenuchten.</translation>
    </message>
    <message>
        <source>moisture storage model.</source>
        <translation>Feuchtespeichermodell.</translation>
    </message>
    <message>
        <source>moisture storage section.</source>
        <translation>Abschnitt Feuchtespeicherung.</translation>
    </message>
    <message>
        <source>material set as air.</source>
        <translation>als Luft gekennzeichnetem Material.</translation>
    </message>
    <message>
        <source>function Kl(Thetal).</source>
        <translation>Funktion Kl(Thetal).</translation>
    </message>
    <message>
        <source> Last Kl value is wrong. It should be Kl_Eff</source>
        <translation> Der letzte Kl-Wert ist falsch. Er sollte Kl_Eff sein.</translation>
    </message>
    <message>
        <source>function Dl(Thetal).</source>
        <translation>Funktion Dl(Thetal).</translation>
    </message>
    <message>
        <source> Last Dl value is wrong. It should be Dl_Eff</source>
        <translation> Der letzte Dl-Wert ist falsch. Er sollte Dl_Eff sein.</translation>
    </message>
    <message>
        <source> Kl(Thetal) is missing although Dl(Thetal) is given. The Kirchhoff-potential calculation must be enabled.</source>
        <translation> Kl(Thetal) fehlt, obwohl Dl(Thetal) angegeben ist. Die Berechnung des Kirchhoff-Potentials muss eingeschaltet sein.</translation>
    </message>
    <message>
        <source> Functions Kl(Thetal) and Dl(Thetal) are given. Only Kl(Thetal) will be used.</source>
        <translation> Die Funktionen Kl(Thetal) und Dl(Thetal) sind angegeben. Nur Kl(Thetal) wird verwendet.</translation>
    </message>
    <message>
        <source>liquid transport function.</source>
        <translation>Flüssigwassertransportfunktion.</translation>
    </message>
    <message>
        <source> Material is not water tight and no transport function is given.</source>
        <translation> Das Material ist nicht wasserdicht, und es ist keine Transportfunktion angegeben.</translation>
    </message>
    <message>
        <source>function Kv(Thetal).</source>
        <translation>Funktion Kv(Thetal).</translation>
    </message>
    <message>
        <source> First Kv value is wrong. It should be related to base parameter my_dry.</source>
        <translation> Der erste Kv-Wert ist falsch. Er sollte dem Basisparameter my_dry entsprechen.</translation>
    </message>
    <message>
        <source> Last Thetal value is wrong. It should be Theta_Por.</source>
        <translation> Der letzte Thetal-Wert ist falsch. Er sollte Theta_Por sein.</translation>
    </message>
    <message>
        <source>base parameter Kl_Eff.</source>
        <translation>Basisparameter Kl_Eff.</translation>
    </message>
    <message>
        <source>base parameter Dl_Eff.</source>
        <translation>Basisparameter Dl_Eff.</translation>
    </message>
    <message>
        <source>base parameter Aw.</source>
        <translation>Basisparameter Aw.</translation>
    </message>
    <message>
        <source>base parameter my_dry (water vapor diffusion resistance factor for dry material).</source>
        <translation>Basisparameter my_dry (Wasserdampf-Diffusionswiderstandszahl des trockenen Materials).</translation>
    </message>
    <message>
        <source>flag VAPOR_TIGHT.</source>
        <translation>Kennzeichen VAPOR_TIGHT.</translation>
    </message>
    <message>
        <source> Exist and is valid. No vapor transport will be calculated.</source>
        <translation> Vorhanden und gültig. Es wird kein Dampftransport berechnet.</translation>
    </message>
    <message>
        <source>flag WATER_TIGHT.</source>
        <translation>Kennzeichen WATER_TIGHT.</translation>
    </message>
    <message>
        <source> Exist and is valid. No liquid water transport will be calculated.</source>
        <translation> Vorhanden und gültig. Es wird kein Flüssigwassertransport berechnet.</translation>
    </message>
    <message>
        <source>flag WATER_TIGHT and VAPOR_TIGHT.</source>
        <translation>Kennzeichen WATER_TIGHT und VAPOR_TIGHT.</translation>
    </message>
    <message>
        <source> Exist and is valid. No moisture storage and transport will be calculated.</source>
        <translation> Vorhanden und gültig. Es werden weder Feuchtespeicherung noch Feuchtetransport berechnet.</translation>
    </message>
    <message>
        <source>function Kg(Thetal).</source>
        <translation>Funktion Kg(Thetal).</translation>
    </message>
    <message>
        <source> First Kg value is wrong. It should be base parameter Kg_dry.</source>
        <translation> Der erste Kg-Wert ist falsch. Er sollte dem Basisparameter Kg_dry entsprechen.</translation>
    </message>
    <message>
        <source> One Kg value is smaller than 0.</source>
        <translation> Ein Kg-Wert ist kleiner als 0.</translation>
    </message>
    <message>
        <source>base parameter Kg_dry (air permeability of dry material).</source>
        <translation>Basisparameter Kg_dry (Luftpermeabilität des trockenen Materials).</translation>
    </message>
    <message>
        <source>flag AIR_TIGHT.</source>
        <translation>Kennzeichen AIR_TIGHT.</translation>
    </message>
    <message>
        <source> Unhandled problem %1:%2.</source>
        <translation> Unbehandeltes Problem %1:%2.</translation>
    </message>
    <message>
        <source> Unknown parameter.</source>
        <translation> Unbekannter Parameter.</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Thermal storage&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Wärmespeicherung&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Thermal transport&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Wärmetransport&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moisture storage&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Feuchtespeicherung&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Moisture transport&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Feuchtetransport&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Air transport&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Lufttransport&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>Error in </source>
        <translation>Fehler in </translation>
    </message>
    <message>
        <source>Potential error in </source>
        <translation>Möglicher Fehler in </translation>
    </message>
    <message>
        <source>Warning in </source>
        <translation>Warnung in </translation>
    </message>
    <message>
        <source>Valid </source>
        <translation>Gültig: </translation>
    </message>
    <message>
        <source>Error when ice forming is switched on.</source>
        <translation>Fehler, wenn die Eisbildung eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Error when strict monotonic function check is switched on.</source>
        <translation>Fehler, wenn die strenge Monotonieprüfung eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Error when air transport is switched on.</source>
        <translation>Fehler, wenn der Lufttransport eingeschaltet ist.</translation>
    </message>
    <message>
        <source>Error when Kirchhoff-potential calculation is switched off.</source>
        <translation>Fehler, wenn die Berechnung des Kirchhoff-Potentials ausgeschaltet ist.</translation>
    </message>
    <message>
        <source>Unkown condition.</source>
        <translation>Unbekannte Bedingung.</translation>
    </message>
    <message>
        <source>Given u(T) function is used.</source>
        <translation>Die angegebene u(T)-Funktion wird verwendet.</translation>
    </message>
    <message>
        <source>Error in thermal storage section.</source>
        <translation>Fehler im Abschnitt Wärmespeicherung.</translation>
    </message>
    <message>
        <source>Linear approach by using cet and rho is used.</source>
        <translation>Der lineare Ansatz mit cet und rho wird verwendet.</translation>
    </message>
    <message>
        <source> Separate function for dependence on ice content.</source>
        <translation> Eigene Funktion für die Abhängigkeit vom Eisgehalt.</translation>
    </message>
    <message>
        <source>Thermal conductivity depends on moisture content and temperature.</source>
        <translation>Die Wärmeleitfähigkeit hängt vom Feuchtegehalt und von der Temperatur ab.</translation>
    </message>
    <message>
        <source>Thermal conductivity depends on moisture content.</source>
        <translation>Die Wärmeleitfähigkeit hängt vom Feuchtegehalt ab.</translation>
    </message>
    <message>
        <source>Thermal conductivity depends on temperature.</source>
        <translation>Die Wärmeleitfähigkeit hängt von der Temperatur ab.</translation>
    </message>
    <message>
        <source>Linear approach by using lambda dry and thermal conductivity of water.</source>
        <translation>Linearer Ansatz mit lambda trocken und der Wärmeleitfähigkeit von Wasser.</translation>
    </message>
    <message>
        <source>Error in thermal transport section.</source>
        <translation>Fehler im Abschnitt Wärmetransport.</translation>
    </message>
    <message>
        <source>Error in moisture section.</source>
        <translation>Fehler im Abschnitt Feuchtespeicherung.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Separate function for freezing point.</source>
        <translation>&lt;br&gt;Eigene Funktion für den Gefrierpunkt.</translation>
    </message>
    <message>
        <source>Material is air. Moisture storage will be calculated internally.</source>
        <translation>Das Material ist Luft. Die Feuchtespeicherung wird intern berechnet.</translation>
    </message>
    <message>
        <source>Moisture retention function will be used.&lt;br&gt;</source>
        <translation>Die Feuchtespeicherfunktion wird verwendet.&lt;br&gt;</translation>
    </message>
    <message>
        <source> Reverse function is given.</source>
        <translation> Die Umkehrfunktion ist angegeben.</translation>
    </message>
    <message>
        <source>Reverse function will be calculated internally.</source>
        <translation>Die Umkehrfunktion wird intern berechnet.</translation>
    </message>
    <message>
        <source>Sorption isotherm is given.</source>
        <translation>Die Sorptionsisotherme ist angegeben.</translation>
    </message>
    <message>
        <source>Moisture retention will be calculated by using given GAUSS model parameter.</source>
        <translation>Die Feuchtespeicherung wird aus den angegebenen Parametern des GAUSS-Modells berechnet.</translation>
    </message>
    <message>
        <source>Liquid transport by using Kl(Thetal) function.</source>
        <translation>Flüssigwassertransport mit der Funktion Kl(Thetal).</translation>
    </message>
    <message>
        <source>Liquid transport by using Dl(Thetal) function.</source>
        <translation>Flüssigwassertransport mit der Funktion Dl(Thetal).</translation>
    </message>
    <message>
        <source>Error in liquid transport section.</source>
        <translation>Fehler im Abschnitt Flüssigwassertransport.</translation>
    </message>
    <message>
        <source>Vapor transport by using Kv(Thetal) function.</source>
        <translation>Dampftransport mit der Funktion Kv(Thetal).</translation>
    </message>
    <message>
        <source>Vapor transport by using linear model with µ_dry.</source>
        <translation>Dampftransport mit dem linearen Modell und µ_dry.</translation>
    </message>
    <message>
        <source>Error in vapor transport section.</source>
        <translation>Fehler im Abschnitt Dampftransport.</translation>
    </message>
    <message>
        <source> Base parameter not given and vapor transport function exist.</source>
        <translation> Basisparameter nicht angegeben, obwohl eine Dampftransportfunktion vorhanden ist.</translation>
    </message>
    <message>
        <source> Base parameter not given but Dleff exist. Change of liquid transport function by using Aw not possible</source>
        <translation> Basisparameter nicht angegeben, aber Dl_Eff vorhanden. Die Flüssigwassertransportfunktion kann nicht über Aw geändert werden.</translation>
    </message>
    <message>
        <source> Base parameter not given but Kleff exist. Change of liquid transport function by using Aw not possible</source>
        <translation> Basisparameter nicht angegeben, aber Kl_Eff vorhanden. Die Flüssigwassertransportfunktion kann nicht über Aw geändert werden.</translation>
    </message>
    <message>
        <source> Base parameter not given.</source>
        <translation> Basisparameter nicht angegeben.</translation>
    </message>
    <message>
        <source> Material is air tigth but base parameter is given.</source>
        <translation> Das Material ist luftdicht, der Basisparameter ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is moisture tigth Theta_Eff is given.</source>
        <translation> Das Material ist feuchtedicht, Theta_Eff ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is moisture tigth but function Thetal(RH) is given.</source>
        <translation> Das Material ist feuchtedicht, die Funktion Thetal(RH) ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is moisture tigth but function Thetal(pc) is given.</source>
        <translation> Das Material ist feuchtedicht, die Funktion Thetal(pc) ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is not air tigth but base parameter Kg and no transport function is given.</source>
        <translation> Das Material ist nicht luftdicht, aber weder der Basisparameter Kg noch eine Transportfunktion ist angegeben.</translation>
    </message>
    <message>
        <source> Material is not air tigth but base parameter is smaller than 1.0e-20.</source>
        <translation> Das Material ist nicht luftdicht, der Basisparameter ist aber kleiner als 1.0e-20.</translation>
    </message>
    <message>
        <source> Material is not air tigth but base parameter not given.</source>
        <translation> Das Material ist nicht luftdicht, der Basisparameter ist aber nicht angegeben.</translation>
    </message>
    <message>
        <source> Material is not vapor tigth but base parameter not given and no vapor transport function exist.</source>
        <translation> Das Material ist nicht dampfdicht, aber weder der Basisparameter noch eine Dampftransportfunktion ist angegeben.</translation>
    </message>
    <message>
        <source> Material is set as air but a Theta_Eff is given.</source>
        <translation> Das Material ist als Luft gekennzeichnet, Theta_Eff ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is vapor tigth but my_dry is given.</source>
        <translation> Das Material ist dampfdicht, my_dry ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is water tigth but KlEff is given.</source>
        <translation> Das Material ist wasserdicht, Kl_Eff ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is water tigth but function Aw is given.</source>
        <translation> Das Material ist wasserdicht, Aw ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is water tigth but function Dl(Thetal) is given.</source>
        <translation> Das Material ist wasserdicht, die Funktion Dl(Thetal) ist aber angegeben.</translation>
    </message>
    <message>
        <source> Material is water tigth but function Kl(Thetal) is given.</source>
        <translation> Das Material ist wasserdicht, die Funktion Kl(Thetal) ist aber angegeben.</translation>
    </message>
    <message>
        <source> Model is given but not supported.</source>
        <translation> Das Modell ist angegeben, wird aber nicht unterstützt.</translation>
    </message>
    <message>
        <source> Model not valid.</source>
        <translation> Modell ungültig.</translation>
    </message>
    <message>
        <source> More than one moisture storage model is given but only one is possible.</source>
        <translation> Es ist mehr als ein Feuchtespeichermodell angegeben, möglich ist nur eines.</translation>
    </message>
    <message>
        <source> No moisture storage exist (no function and no model).</source>
        <translation> Keine Feuchtespeicherung vorhanden (weder Funktion noch Modell).</translation>
    </message>
    <message>
        <source> Theta_Por is smaller than Theta_Eff.</source>
        <translation> Theta_Por ist kleiner als Theta_Eff.</translation>
    </message>
    <message>
        <source> This model is used in order to create a moisture storage function.</source>
        <translation> Aus diesem Modell wird eine Feuchtespeicherfunktion erzeugt.</translation>
    </message>
</context>
<context>
    <name>TableItemDelegate</name>
    <message>
        <source>Use only valid signs and decimal separator of the operating system.</source>
        <translation>Nur gültige Zeichen und das Dezimaltrennzeichen des Betriebssystems verwenden.</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionAbstractWidget</name>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>The parameter is malformed or out of the allowed value range.</source>
        <translation>Der Parameter ist fehlerhaft oder liegt außerhalb des zulässigen Wertebereichs.</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetAirConvection</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetHeatCond</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Flow mode</source>
        <translation>Wärmestromrichtung</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>A numeric value is required.</source>
        <translation>Ein Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>All flows</source>
        <translation>Alle Wärmeströme</translation>
    </message>
    <message>
        <source>Only heating</source>
        <translation>Nur Heizen</translation>
    </message>
    <message>
        <source>Only cooling</source>
        <translation>Nur Kühlen</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetHeatCondPipeModel</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Pipe model type</source>
        <translation>Rohrmodelltyp</translation>
    </message>
    <message>
        <source>Use return temperature from other Interface for inlet temperature</source>
        <translation>Rücklauftemperatur einer anderen Schnittstelle als Vorlauftemperatur verwenden</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Connected interface</source>
        <translation>Verbundene Schnittstelle</translation>
    </message>
    <message>
        <source>Model-specific outputs</source>
        <translation>Modellspezifische Ausgaben</translation>
    </message>
    <message>
        <source>Supply temperature</source>
        <translation>Vorlauftemperatur</translation>
    </message>
    <message>
        <source>Return temperature</source>
        <translation>Rücklauftemperatur</translation>
    </message>
    <message>
        <source>Total heat loss of pipe</source>
        <translation>Gesamtwärmeverlust des Rohres</translation>
    </message>
    <message>
        <source>Inner heat transmission coefficient fluid to pipe wall</source>
        <translation>Innerer Wärmeübergangskoeffizient Fluid zu Rohrwand</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>Supply temperature - defined parameter</source>
        <translation>Vorlauftemperatur - vorgegebener Parameter</translation>
    </message>
    <message>
        <source>Supply temperature - adaptive model</source>
        <translation>Vorlauftemperatur - adaptives Modell</translation>
    </message>
    <message>
        <source>Heat loss defined</source>
        <translation>Wärmeverlust vorgegeben</translation>
    </message>
    <message>
        <source>Pure water</source>
        <translation>Reines Wasser</translation>
    </message>
    <message>
        <source>With ethylene glycol</source>
        <translation>Mit Ethylenglykol</translation>
    </message>
    <message>
        <source>With propylene glycol</source>
        <translation>Mit Propylenglykol</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>No other interface has a pipe collector condition that could give the return temperature. Untick &apos;%1&apos;, or assign a pipe collector condition to another interface first.</source>
        <translation>Keine andere Schnittstelle hat eine Rohrkollektor-Randbedingung, die die Rücklauftemperatur liefern könnte. Entfernen Sie das Häkchen bei &apos;%1&apos; oder weisen Sie zuerst einer anderen Schnittstelle eine Rohrkollektor-Randbedingung zu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is ticked, but no connected interface is selected. Select the interface in &apos;%2&apos;, or untick the option.</source>
        <translation>&apos;%1&apos; ist angekreuzt, aber keine verbundene Schnittstelle ist ausgewählt. Wählen Sie die Schnittstelle unter &apos;%2&apos; aus oder entfernen Sie das Häkchen.</translation>
    </message>
    <message>
        <source>Glycol kind (0 – water, 1 – ethylene glycol, 2 – propylene glycol):</source>
        <translation>Glykolart (0 – Wasser, 1 – Ethylenglykol, 2 – Propylenglykol):</translation>
    </message>
    <message>
        <source>Please enter a value for &apos;%1&apos;.</source>
        <translation>Bitte geben Sie einen Wert für &apos;%1&apos; ein.</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetLongWaveRadiation</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Specify own long-wave radiation emitted by the terrestrial surroundings</source>
        <translation>Eigene langwellige Abstrahlung der terrestrischen Umgebung angeben</translation>
    </message>
    <message>
        <source>The value must be &gt;= 0 and &lt;= 1.</source>
        <translation>Der Wert muss &gt;= 0 und &lt;= 1 sein.</translation>
    </message>
    <message>
        <source>0.9 - most surfaces</source>
        <translation>0.9 - die meisten Oberflächen</translation>
    </message>
    <message>
        <source>0.94 - Cardboard</source>
        <translation>0.94 - Pappe</translation>
    </message>
    <message>
        <source>0.93 - Brick red</source>
        <translation>0.93 - Ziegel rot</translation>
    </message>
    <message>
        <source>0.88 - Varnish white</source>
        <translation>0.88 - Lack weiß</translation>
    </message>
    <message>
        <source>0.95 - Varnish dull black</source>
        <translation>0.95 - Lack mattschwarz</translation>
    </message>
    <message>
        <source>0.11 - Aluminum polished</source>
        <translation>0.11 - Aluminium poliert</translation>
    </message>
    <message>
        <source>0.8 - Aluminum heavily oxidized</source>
        <translation>0.8 - Aluminium stark oxidiert</translation>
    </message>
    <message>
        <source>0.04 - Copper polished</source>
        <translation>0.04 - Kupfer poliert</translation>
    </message>
    <message>
        <source>0.74 - Copper black oxidized</source>
        <translation>0.74 - Kupfer schwarz oxidiert</translation>
    </message>
    <message>
        <source>0.78 - Steel sheet thick rugged oxide layer</source>
        <translation>0.78 - Stahlblech mit dicker rauer Oxidschicht</translation>
    </message>
    <message>
        <source>0.27 - Iron sheet lined with zinc</source>
        <translation>0.27 - Eisenblech verzinkt</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetShortWaveRadiation</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Climate data (direct and diffuse radiation loads) are taken from current climatic location.</source>
        <translation>Die Klimadaten (direkte und diffuse Strahlungslasten) werden vom aktuellen Klimastandort übernommen.</translation>
    </message>
    <message>
        <source>The albedo used for calculation of diffuse radiation onto the surface from diffuse radiation on horizontal planes is defined in the project location and climate data settings.</source>
        <translation>Die Albedo, mit der die diffuse Strahlung auf die Oberfläche aus der diffusen Strahlung auf die Horizontale berechnet wird, wird in den Einstellungen zu Projektstandort und Klimadaten festgelegt.</translation>
    </message>
    <message>
        <source>The value must be &gt;= 0 and &lt;= 1.</source>
        <translation>Der Wert muss &gt;= 0 und &lt;= 1 sein.</translation>
    </message>
    <message>
        <source>Light colored paint - 0.4</source>
        <translation>Heller Anstrich - 0.4</translation>
    </message>
    <message>
        <source>Muted paint - 0.6</source>
        <translation>Gedeckter Anstrich - 0.6</translation>
    </message>
    <message>
        <source>Dark paint - 0.8</source>
        <translation>Dunkler Anstrich - 0.8</translation>
    </message>
    <message>
        <source>Clinker brickwork - 0.8</source>
        <translation>Klinkermauerwerk - 0.8</translation>
    </message>
    <message>
        <source>Light colored exposed brickwork - 0.4</source>
        <translation>Helles Sichtmauerwerk - 0.4</translation>
    </message>
    <message>
        <source>Roof: brick color - 0.6</source>
        <translation>Dach: ziegelrot - 0.6</translation>
    </message>
    <message>
        <source>Roof: dark surface - 0.8</source>
        <translation>Dach: dunkle Oberfläche - 0.8</translation>
    </message>
    <message>
        <source>Roof: bare metal - 0.2</source>
        <translation>Dach: blankes Metall - 0.2</translation>
    </message>
    <message>
        <source>Roof: bitumen (sanded) - 0.6</source>
        <translation>Dach: Bitumen (besandet) - 0.6</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionEditDialog</name>
    <message>
        <source>Boundary condition</source>
        <translation>Randbedingung</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Spezifikation</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Schedule:</source>
        <translation>Zeitplan:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Neu erstellen...</translation>
    </message>
    <message>
        <source>&lt;no schedule/always enabled&gt;</source>
        <translation>&lt;kein Zeitplan/immer aktiv&gt;</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte einen ID-Namen eingeben!</translation>
    </message>
    <message>
        <source>The ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Der ID-Name &apos;%1&apos; existiert bereits. Bitte einen anderen ID-Namen wählen!</translation>
    </message>
    <message>
        <source>There is no schedule with the ID name &apos;%1&apos; defined.</source>
        <translation>Es ist kein Zeitplan mit dem ID-Namen &apos;%1&apos; definiert.</translation>
    </message>
    <message>
        <source>New schedule</source>
        <translation>Neuer Zeitplan</translation>
    </message>
    <message>
        <source>Created schedule &apos;%1&apos;</source>
        <translation>Zeitplan &apos;%1&apos; erstellt</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetSolutionContact</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetVOCDiffusion</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>Mass transfer coefficient [m/s]:</source>
        <translation>Stoffübergangskoeffizient [m/s]:</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetVapDiff</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Specify vapor pressure directly</source>
        <translation>Dampfdruck direkt angeben</translation>
    </message>
    <message>
        <source>sd-Value</source>
        <translation>sd-Wert</translation>
    </message>
    <message>
        <source>ContactCondition</source>
        <translation>Kontaktbedingung</translation>
    </message>
    <message>
        <source>Contact condition</source>
        <translation>Kontaktbedingung</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>A numeric value is required.</source>
        <translation>Ein Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetWaterContact</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetWindDrivenRain</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Exposure coefficient</source>
        <translation>Expositionskoeffizient</translation>
    </message>
    <message>
        <source>Min rain temperature</source>
        <translation>Minimale Regentemperatur</translation>
    </message>
    <message>
        <source>Decrease surface liquid transport</source>
        <translation>Flüssigtransport an der Oberfläche verringern</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>A numeric value is required.</source>
        <translation>Ein Zahlenwert ist erforderlich.</translation>
    </message>
    <message>
        <source>A positive numeric value &gt;= 1.0 is required.</source>
        <translation>Ein positiver Zahlenwert &gt;= 1.0 ist erforderlich.</translation>
    </message>
</context>
<context>
    <name>HyrBoundaryConditionWidgetWindDrivenRainASHRAE160</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Climate data</source>
        <translation>Klimadaten</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Rain exposure factor</source>
        <translation>Regen-Expositionsfaktor</translation>
    </message>
    <message>
        <source>Rain deposition factor</source>
        <translation>Regen-Depositionsfaktor</translation>
    </message>
    <message>
        <source>Min rain temperature</source>
        <translation>Minimale Regentemperatur</translation>
    </message>
    <message>
        <source>Decrease surface liquid transport</source>
        <translation>Flüssigtransport an der Oberfläche verringern</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert ist erforderlich.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameConstruction1D</name>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>Construction sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
    <message>
        <source>Interfaces (boundary conditions)</source>
        <translation>Randbedingungen (Anschlüsse)</translation>
    </message>
    <message>
        <source>Location settings</source>
        <translation>Standortangaben</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Thermal properties of the construction</source>
        <translation>Thermische Eigenschaften der Konstruktion</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>ground</source>
        <translation>Erdreich</translation>
    </message>
    <message>
        <source>detailed</source>
        <translation>detailliert</translation>
    </message>
    <message>
        <source>external FMU</source>
        <translation>externe FMU</translation>
    </message>
    <message>
        <source>&lt;b&gt;Side&lt;/b&gt;</source>
        <translation>&lt;b&gt;Seite&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Typ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No location data are set.</source>
        <translation>Es sind keine Standortdaten festgelegt.</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;lambda;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;lambda;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;rho;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;rho;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;mu;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;mu;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aw&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aw&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;w80&lt;/b&gt;</source>
        <translation>&lt;b&gt;w80&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;wsat&lt;/b&gt;</source>
        <translation>&lt;b&gt;wsat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Not defined</source>
        <translation>Nicht definiert</translation>
    </message>
    <message>
        <source>Thermal resistance</source>
        <translation>Wärmedurchlasswiderstand</translation>
    </message>
    <message>
        <source>Surface resistance %1</source>
        <translation>Wärmeübergangswiderstand %1</translation>
    </message>
    <message>
        <source>U-value</source>
        <translation>U-Wert</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameConstructionView1DHelper</name>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>detailed</source>
        <translation>detailliert</translation>
    </message>
    <message>
        <source>external</source>
        <translation>extern</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameProjectInfo</name>
    <message>
        <source>Project:</source>
        <translation>Projekt:</translation>
    </message>
    <message>
        <source>Variant:</source>
        <translation>Variante:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bearbeiter:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Project data</source>
        <translation>Projektdaten</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameSolverInfo</name>
    <message>
        <source>Solver and project settings</source>
        <translation>Löser- und Projekteinstellungen</translation>
    </message>
    <message>
        <source>Calculation method</source>
        <translation>Berechnungsverfahren</translation>
    </message>
    <message>
        <source>Ice:</source>
        <translation>Eis:</translation>
    </message>
    <message>
        <source>Ice model switched on</source>
        <translation>Eismodell eingeschaltet</translation>
    </message>
    <message>
        <source>Ice model switched off</source>
        <translation>Eismodell ausgeschaltet</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Project duration:</source>
        <translation>Projektdauer:</translation>
    </message>
    <message>
        <source>1D in x direction</source>
        <translation>1D in x-Richtung</translation>
    </message>
    <message>
        <source>1D in y direction</source>
        <translation>1D in y-Richtung</translation>
    </message>
    <message>
        <source>2D</source>
        <translation>2D</translation>
    </message>
    <message>
        <source>Dimension not valid</source>
        <translation>Dimension ungültig</translation>
    </message>
    <message>
        <source>heat</source>
        <translation>Wärme</translation>
    </message>
    <message>
        <source>moisture</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>salt</source>
        <translation>Salz</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <source>air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Pure thermal calculation</source>
        <translation>Rein thermische Berechnung</translation>
    </message>
    <message>
        <source>Pure hygric calculation</source>
        <translation>Rein hygrische Berechnung</translation>
    </message>
    <message>
        <source>Pure salt calculation</source>
        <translation>Reine Salzberechnung</translation>
    </message>
    <message>
        <source>Pure VOC calculation</source>
        <translation>Reine VOC-Berechnung</translation>
    </message>
    <message>
        <source>Pure air calculation</source>
        <translation>Reine Luftberechnung</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source> calculation.</source>
        <translation> Berechnung.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameOutputAssignment2DHelper</name>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Quantity&lt;/b&gt;</source>
        <translation>&lt;b&gt;Größe&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Unit&lt;/b&gt;</source>
        <translation>&lt;b&gt;Einheit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Space type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Ortstyp&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Time type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Zeittyp&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Grid&lt;/b&gt;</source>
        <translation>&lt;b&gt;Gitter&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzelwert</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameOutputs1D</name>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Output grids</source>
        <translation>Ausgabegitter</translation>
    </message>
    <message>
        <source>No output grids defined.</source>
        <translation>Keine Ausgabegitter definiert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start time&lt;/b&gt;</source>
        <translation>&lt;b&gt;Startzeit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Duration&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dauer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Step size&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schrittweite&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Outputs for whole construction</source>
        <translation>Ausgaben für die gesamte Konstruktion</translation>
    </message>
    <message>
        <source>No outputs assigned to the whole construction.</source>
        <translation>Der gesamten Konstruktion sind keine Ausgaben zugewiesen.</translation>
    </message>
    <message>
        <source>Outputs for assigned areas</source>
        <translation>Ausgaben für zugewiesene Bereiche</translation>
    </message>
    <message>
        <source>No additional area-based output assignments.</source>
        <translation>Keine weiteren bereichsbezogenen Ausgabezuweisungen.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Assignment No. %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Zuweisung Nr. %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start [m]&lt;/b&gt;</source>
        <translation>&lt;b&gt;Beginn [m]&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Thickness [m]&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dicke [m]&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Height [m]&lt;/b&gt;</source>
        <translation>&lt;b&gt;Höhe [m]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameOutputs2D</name>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Output grids</source>
        <translation>Ausgabegitter</translation>
    </message>
    <message>
        <source>No output grids defined.</source>
        <translation>Keine Ausgabegitter definiert.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Start time&lt;/b&gt;</source>
        <translation>&lt;b&gt;Startzeit&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Duration&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dauer&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Step size&lt;/b&gt;</source>
        <translation>&lt;b&gt;Schrittweite&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Outputs for whole construction</source>
        <translation>Ausgaben für die gesamte Konstruktion</translation>
    </message>
    <message>
        <source>No outputs assigned to the whole construction.</source>
        <translation>Der gesamten Konstruktion sind keine Ausgaben zugewiesen.</translation>
    </message>
    <message>
        <source>Outputs for assigned areas</source>
        <translation>Ausgaben für zugewiesene Bereiche</translation>
    </message>
    <message>
        <source>No additional area-based output assignments.</source>
        <translation>Keine weiteren bereichsbezogenen Ausgabezuweisungen.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Assignment No. %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Zuweisung Nr. %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;x [m]&lt;/b&gt;</source>
        <translation>&lt;b&gt;x [m]&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;y [m]&lt;/b&gt;</source>
        <translation>&lt;b&gt;y [m]&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Width [m]&lt;/b&gt;</source>
        <translation>&lt;b&gt;Breite [m]&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Height [m]&lt;/b&gt;</source>
        <translation>&lt;b&gt;Höhe [m]&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameAssessmentFrostRisk</name>
    <message>
        <source>This is a pure thermal simulation. No moisture related assessments are possible.</source>
        <translation>Dies ist eine rein thermische Simulation. Feuchtebezogene Bewertungen sind nicht möglich.</translation>
    </message>
    <message>
        <source>Check for frost risk</source>
        <translation>Prüfung auf Frostgefahr</translation>
    </message>
    <message>
        <source>Assessment for freezing is not activated.</source>
        <translation>Die Bewertung der Frostgefahr ist nicht aktiviert.</translation>
    </message>
    <message>
        <source>According to DIN 4108-3 D, a construction is at risk of frost damage if the degree of saturation at any point is higher than 30% while the temperature is lower than -5°C.</source>
        <translation>Nach DIN 4108-3 D besteht für eine Konstruktion die Gefahr von Frostschäden, wenn an einer Stelle der Sättigungsgrad über 30 % liegt und die Temperatur unter -5 °C sinkt.</translation>
    </message>
    <message>
        <source> Damage can occur if the material in such an area is not frost resistant.</source>
        <translation> Ein Schaden kann entstehen, wenn das Material in einem solchen Bereich nicht frostbeständig ist.</translation>
    </message>
    <message>
        <source>Freezing output data not doesn&apos;t exist.</source>
        <translation>Die Ausgabedaten der Frostprüfung existieren nicht.</translation>
    </message>
    <message>
        <source>Freezing output data not valid (no time points).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (keine Zeitpunkte).</translation>
    </message>
    <message>
        <source>Freezing output data not valid (no geo file).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (keine Geometriedatei).</translation>
    </message>
    <message>
        <source>Freezing output data not valid (wrong geometry).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (fehlerhafte Geometrie).</translation>
    </message>
    <message>
        <source>Freezing output data not valid (missing values at final time point).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (keine Werte zum letzten Zeitpunkt).</translation>
    </message>
    <message>
        <source>Error in freezing assessment.</source>
        <translation>Fehler in der Bewertung der Frostgefahr.</translation>
    </message>
    <message>
        <source>No area with frost risk found.</source>
        <translation>Kein Bereich mit Frostgefahr gefunden.</translation>
    </message>
    <message>
        <source>Construction fulfills the frost criterion.</source>
        <translation>Die Konstruktion erfüllt das Frostkriterium.</translation>
    </message>
    <message>
        <source>One area</source>
        <translation>Ein Bereich</translation>
    </message>
    <message>
        <source>%1 areas</source>
        <translation>%1 Bereiche</translation>
    </message>
    <message>
        <source>%1 with frost risk found.</source>
        <translation>%1 mit Frostgefahr gefunden.</translation>
    </message>
    <message>
        <source>Construction is sensitive for frost damages.</source>
        <translation>Die Konstruktion ist anfällig für Frostschäden.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Construction is not one-dimensional. A freeze risk assessment is currently not possible.</source>
        <translation>Die Konstruktion ist nicht eindimensional. Eine Bewertung der Frostgefahr ist derzeit nicht möglich.</translation>
    </message>
    <message>
        <source>Freezing output data not valid (wrong geometry for 1D x calculation).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (falsche Geometrie für eine 1D-Berechnung in x-Richtung).</translation>
    </message>
    <message>
        <source>Freezing output data not valid (wrong geometry for 1D y calculation).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (falsche Geometrie für eine 1D-Berechnung in y-Richtung).</translation>
    </message>
    <message>
        <source>Two areas</source>
        <translation>Zwei Bereiche</translation>
    </message>
    <message>
        <source>Left pos [mm]</source>
        <translation>Pos. links [mm]</translation>
    </message>
    <message>
        <source>Bottom pos [mm]</source>
        <translation>Pos. unten [mm]</translation>
    </message>
    <message>
        <source>thickness [mm]</source>
        <translation>Dicke [mm]</translation>
    </message>
    <message>
        <source>In the construction drawings above, the areas with frost risk are outlined in light blue. Each drawing shows an area.</source>
        <translation>In den Konstruktionsskizzen oben sind die Bereiche mit Frostgefahr hellblau umrandet. Jede Skizze zeigt einen Bereich.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameAssessmentFrostRisk2D</name>
    <message>
        <source>This is a pure thermal simulation. No moisture related assessments are possible.</source>
        <translation>Dies ist eine rein thermische Simulation. Feuchtebezogene Bewertungen sind nicht möglich.</translation>
    </message>
    <message>
        <source>Check for frost risk</source>
        <translation>Prüfung auf Frostgefahr</translation>
    </message>
    <message>
        <source>Assessment for freezing is not activated.</source>
        <translation>Die Bewertung der Frostgefahr ist nicht aktiviert.</translation>
    </message>
    <message>
        <source>According to DIN 4108-3 D, a construction is at risk of frost damage if the degree of saturation at any point is higher than 30% while the temperature is lower than -5°C.</source>
        <translation>Nach DIN 4108-3 D besteht für eine Konstruktion die Gefahr von Frostschäden, wenn an einer Stelle der Sättigungsgrad über 30 % liegt und die Temperatur unter -5 °C sinkt.</translation>
    </message>
    <message>
        <source> Damage can occur if the material in such an area is not frost resistant.</source>
        <translation> Ein Schaden kann entstehen, wenn das Material in einem solchen Bereich nicht frostbeständig ist.</translation>
    </message>
    <message>
        <source>Freezing output data not doesn&apos;t exist.</source>
        <translation>Die Ausgabedaten der Frostprüfung existieren nicht.</translation>
    </message>
    <message>
        <source>Freezing output data not valid (no time points).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (keine Zeitpunkte).</translation>
    </message>
    <message>
        <source>Freezing output data not valid (no geo file).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (keine Geometriedatei).</translation>
    </message>
    <message>
        <source>Freezing output data not valid (wrong geometry).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (fehlerhafte Geometrie).</translation>
    </message>
    <message>
        <source>Freezing output data not valid (missing values at final time point).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (keine Werte zum letzten Zeitpunkt).</translation>
    </message>
    <message>
        <source>Error in freezing assessment.</source>
        <translation>Fehler in der Bewertung der Frostgefahr.</translation>
    </message>
    <message>
        <source>No area with frost risk found.</source>
        <translation>Kein Bereich mit Frostgefahr gefunden.</translation>
    </message>
    <message>
        <source>Construction fulfills the frost criterion.</source>
        <translation>Die Konstruktion erfüllt das Frostkriterium.</translation>
    </message>
    <message>
        <source>One area</source>
        <translation>Ein Bereich</translation>
    </message>
    <message>
        <source>%1 areas</source>
        <translation>%1 Bereiche</translation>
    </message>
    <message>
        <source>%1 with frost risk found.</source>
        <translation>%1 mit Frostgefahr gefunden.</translation>
    </message>
    <message>
        <source>Construction is sensitive for frost damages.</source>
        <translation>Die Konstruktion ist anfällig für Frostschäden.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Construction is not two-dimensional. This is the wrong position for a freeze risk check.</source>
        <translation>Die Konstruktion ist nicht zweidimensional. Dies ist die falsche Stelle für eine Prüfung auf Frostgefahr.</translation>
    </message>
    <message>
        <source>Freezing output data not valid (wrong geometry for 2D calculation).</source>
        <translation>Die Ausgabedaten der Frostprüfung sind ungültig (falsche Geometrie für eine 2D-Berechnung).</translation>
    </message>
    <message>
        <source>x [mm]</source>
        <translation>x [mm]</translation>
    </message>
    <message>
        <source>y [mm]</source>
        <translation>y [mm]</translation>
    </message>
    <message>
        <source>w [mm]</source>
        <translation>b [mm]</translation>
    </message>
    <message>
        <source>h [mm]</source>
        <translation>h [mm]</translation>
    </message>
    <message>
        <source>A [m²]</source>
        <translation>A [m²]</translation>
    </message>
    <message>
        <source>Construction sketch with marked frost areas (blue rectangles).</source>
        <translation>Konstruktionsskizze mit markierten Frostbereichen (blaue Rechtecke).</translation>
    </message>
</context>
<context>
    <name>HyrReportOutputHelper</name>
    <message>
        <source>Output file &apos;%1&apos; holds %2 values for %3 time points; file ignored.</source>
        <translation>Die Ausgabedatei &apos;%1&apos; enthält %2 Werte für %3 Zeitpunkte; die Datei wird nicht verwendet.</translation>
    </message>
    <message>
        <source>Output report error</source>
        <translation>Fehler im Ergebnisbericht</translation>
    </message>
    <message>
        <source>Cannot access output directory</source>
        <translation>Auf das Ergebnisverzeichnis kann nicht zugegriffen werden</translation>
    </message>
</context>
<context>
    <name>HyrReportPreviewMoistAccumulationSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Moisture content to be used for assessment</source>
        <translation>Für die Bewertung verwendeter Feuchtegehalt</translation>
    </message>
    <message>
        <source>Stability check percentage</source>
        <translation>Prozentsatz der Stabilitätsprüfung</translation>
    </message>
    <message>
        <source>Total construction</source>
        <translation>Gesamte Konstruktion</translation>
    </message>
    <message>
        <source>Layer selection</source>
        <translation>Schichtauswahl</translation>
    </message>
    <message>
        <source>Show content of all layers</source>
        <translation>Feuchtegehalt aller Schichten anzeigen</translation>
    </message>
</context>
<context>
    <name>HyrReportPreviewMouldCheckSettingsWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Dynamic mould check models and settings</source>
        <translation>Dynamische Schimmelpilzmodelle und Einstellungen</translation>
    </message>
    <message>
        <source>Show construction</source>
        <translation>Konstruktion anzeigen</translation>
    </message>
    <message>
        <source>Isopleth model</source>
        <translation>Isoplethenmodell</translation>
    </message>
    <message>
        <source>VTT model</source>
        <translation>VTT-Modell</translation>
    </message>
    <message>
        <source>Material type</source>
        <translation>Materialklasse</translation>
    </message>
    <message>
        <source>Surface type</source>
        <translation>Oberflächenklasse</translation>
    </message>
    <message>
        <source>Decline type</source>
        <translation>Rückgangsklasse</translation>
    </message>
    <message>
        <source>Very sensitive (pine sapwood)</source>
        <translation>Sehr empfindlich (Kiefernsplintholz)</translation>
    </message>
    <message>
        <source>Sensitive (spruce, wooden board)</source>
        <translation>Empfindlich (Fichte, Holzwerkstoffplatte)</translation>
    </message>
    <message>
        <source>Medium resistant (concrete, mineral wool)</source>
        <translation>Mittel beständig (Beton, Mineralwolle)</translation>
    </message>
    <message>
        <source>Resistant (EPS)</source>
        <translation>Beständig (EPS)</translation>
    </message>
    <message>
        <source>Very sensitive</source>
        <translation>Sehr empfindlich</translation>
    </message>
    <message>
        <source>Sensitive</source>
        <translation>Empfindlich</translation>
    </message>
    <message>
        <source>Medium resistant</source>
        <translation>Mittel beständig</translation>
    </message>
    <message>
        <source>Resistant</source>
        <translation>Beständig</translation>
    </message>
    <message>
        <source>Short periods (pine)</source>
        <translation>Kurze Perioden (Kiefer)</translation>
    </message>
    <message>
        <source>Significant relevant decline</source>
        <translation>Deutlicher Rückgang</translation>
    </message>
    <message>
        <source>Relatively low decline</source>
        <translation>Relativ geringer Rückgang</translation>
    </message>
    <message>
        <source>Almost no decline</source>
        <translation>Nahezu kein Rückgang</translation>
    </message>
</context>
<context>
    <name>HyrReportInputFramesPageBase</name>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Construction view</source>
        <translation>Konstruktionsansicht</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Oberflächen</translation>
    </message>
    <message>
        <source>Contact conditions</source>
        <translation>Kontaktbedingungen</translation>
    </message>
    <message>
        <source>Initial conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>Solver settings</source>
        <translation>Solvereinstellungen</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Interface options</source>
        <translation>Optionen der Oberflächen</translation>
    </message>
    <message>
        <source>Outdoor climate charts</source>
        <translation>Diagramme des Außenklimas</translation>
    </message>
    <message>
        <source>WTA indoor charts</source>
        <translation>Diagramme des WTA-Innenklimas</translation>
    </message>
    <message>
        <source>Source options</source>
        <translation>Optionen der Quellen</translation>
    </message>
    <message>
        <source>Source climate charts</source>
        <translation>Diagramme der Quellklimata</translation>
    </message>
</context>
<context>
    <name>HyrReportLocationInputWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Project Information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Climate and location description</source>
        <translation>Beschreibung von Klima und Standort</translation>
    </message>
    <message>
        <source>Climate data charts</source>
        <translation>Diagramme der Klimadaten</translation>
    </message>
    <message>
        <source>Additional information</source>
        <translation>Zusätzliche Informationen</translation>
    </message>
</context>
<context>
    <name>HyrReportOutput1DFramesPageWidget</name>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Solver data</source>
        <translation>Solverdaten</translation>
    </message>
    <message>
        <source>Construction sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
    <message>
        <source>Moisture accumulation</source>
        <translation>Feuchteakkumulation</translation>
    </message>
    <message>
        <source>Frost assessment</source>
        <translation>Frostbewertung</translation>
    </message>
    <message>
        <source>Mould growth</source>
        <translation>Schimmelpilzwachstum</translation>
    </message>
</context>
<context>
    <name>HyrReportOutput2DFramesPageWidget</name>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
    <message>
        <source>Solver data</source>
        <translation>Solverdaten</translation>
    </message>
    <message>
        <source>Construction sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
    <message>
        <source>Moisture accumulation</source>
        <translation>Feuchteakkumulation</translation>
    </message>
    <message>
        <source>Frost assessment</source>
        <translation>Frostbewertung</translation>
    </message>
</context>
<context>
    <name>HyrReportOutput1DAssessmentPageWidget</name>
    <message>
        <source>Moisture accumulation</source>
        <translation>Feuchteakkumulation</translation>
    </message>
    <message>
        <source>Mould check</source>
        <translation>Schimmelpilzprüfung</translation>
    </message>
</context>
<context>
    <name>HyrAssessmentSettingsDialog</name>
    <message>
        <source>Settings for standard assessments</source>
        <translation>Einstellungen für Standardbewertungen</translation>
    </message>
    <message>
        <source>Check for long-term moistening of the construction according to DIN 4108-3 D.7.2</source>
        <translation>Prüfung auf langfristige Auffeuchtung der Konstruktion nach DIN 4108-3 D.7.2</translation>
    </message>
    <message>
        <source>Moistening check total construction</source>
        <translation>Auffeuchtungsprüfung der gesamten Konstruktion</translation>
    </message>
    <message>
        <source>Moistening check each single layer</source>
        <translation>Auffeuchtungsprüfung jeder einzelnen Schicht</translation>
    </message>
    <message>
        <source>Check for possible damage due to ice formation according to DIN 4108-3 D.7.5</source>
        <translation>Prüfung auf mögliche Schäden durch Eisbildung nach DIN 4108-3 D.7.5</translation>
    </message>
    <message>
        <source>Frost check</source>
        <translation>Frostprüfung</translation>
    </message>
    <message>
        <source>Check for possible mould growth at the inner surface according to DIN 4108-3 D.7.6</source>
        <translation>Prüfung auf mögliches Schimmelpilzwachstum an der inneren Oberfläche nach DIN 4108-3 D.7.6</translation>
    </message>
    <message>
        <source>Mould at inner surface check</source>
        <translation>Schimmelpilzprüfung an der inneren Oberfläche</translation>
    </message>
</context>
<context>
    <name>HyrReportProjectHelper</name>
    <message>
        <source>%1 empty elements %2 of the construction found. Elements will not beconsidered in report.</source>
        <translation>%1 leere Elemente %2 der Konstruktion gefunden. Die Elemente werden im Bericht nicht berücksichtigt.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unterhalb</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oberhalb</translation>
    </message>
    <message>
        <source>Two separated 1D constructions found</source>
        <translation>Zwei getrennte 1D-Konstruktionen gefunden</translation>
    </message>
</context>
<context>
    <name>HyrRemoteSolverSubmitWidget</name>
    <message>
        <source>Cannot remove temporary file &apos;%1&apos;.</source>
        <translation>Die temporäre Datei &apos;%1&apos; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Invalid server reply (mismatching versions of server and client?).</source>
        <translation>Ungültige Serverantwort (unterschiedliche Versionen von Server und Client?).</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Solver selected for computation:</source>
        <translation>Für die Berechnung gewählter Löser:</translation>
    </message>
    <message>
        <source>Job queue:</source>
        <translation>Warteschlange:</translation>
    </message>
    <message>
        <source>Fast (max. 30 min sim time)</source>
        <translation>Schnell (max. 30 min Rechenzeit)</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Submit Job</source>
        <translation>Auftrag absenden</translation>
    </message>
    <message>
        <source>Submission error</source>
        <translation>Fehler beim Absenden</translation>
    </message>
    <message>
        <source>Server does not provide a suitable HYGRION solver or suitable version.</source>
        <translation>Der Server bietet keinen passenden HYGRION-Löser oder keine passende Version an.</translation>
    </message>
    <message>
        <source>Cannot write to temporary file &apos;%1&apos;</source>
        <translation>Die temporäre Datei &apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Error exporting project package, see logfile for details.</source>
        <translation>Fehler beim Exportieren des Projektpakets, Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>%1 solver(s) registered</source>
        <translation>%1 Löser angemeldet</translation>
    </message>
</context>
<context>
    <name>HyrRemoteSolverStatusWidget</name>
    <message>
        <source>Cannot write to temporary file &apos;%1&apos;</source>
        <translation>In die temporäre Datei &apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Save results file</source>
        <translation>Ergebnisdatei speichern</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
</context>
<context>
    <name>HyrRemoteSolverResultDownloadDialog</name>
    <message>
        <source>Extracting downloaded archive &apos;%1&apos; into directory &apos;%2&apos;.</source>
        <translation>Das heruntergeladene Archiv &apos;%1&apos; wird in das Verzeichnis &apos;%2&apos; entpackt.</translation>
    </message>
    <message>
        <source>Expected single top-level directory within archive, got #%1</source>
        <translation>Im Archiv wurde genau ein Verzeichnis auf oberster Ebene erwartet, gefunden: %1</translation>
    </message>
    <message>
        <source>Found project file &apos;%1&apos; and matching results subdirectory.</source>
        <translation>Projektdatei &apos;%1&apos; und passendes Ergebnisverzeichnis gefunden.</translation>
    </message>
    <message>
        <source>Results subdirectory &apos;%1&apos; does not contain a log subdir.</source>
        <translation>Das Ergebnisverzeichnis &apos;%1&apos; enthält kein Unterverzeichnis &apos;log&apos;.</translation>
    </message>
    <message>
        <source>Cannot rename the previous results &apos;%1&apos; back into &apos;%2&apos;.</source>
        <translation>Die vorherigen Ergebnisse &apos;%1&apos; können nicht wieder in &apos;%2&apos; umbenannt werden.</translation>
    </message>
    <message>
        <source>Extracting downloaded results</source>
        <translation>Heruntergeladene Ergebnisse entpacken</translation>
    </message>
    <message>
        <source>Select target location</source>
        <translation>Zielort wählen</translation>
    </message>
    <message>
        <source>Extract into directory of current project (will only extract results directory)</source>
        <translation>In das Verzeichnis des aktuellen Projekts entpacken (nur das Ergebnisverzeichnis wird entpackt)</translation>
    </message>
    <message>
        <source>Store in custom directory</source>
        <translation>In einem eigenen Verzeichnis ablegen</translation>
    </message>
    <message>
        <source>Keep archive (do not extract archive content)</source>
        <translation>Archiv behalten (Inhalt nicht entpacken)</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Download successful</source>
        <translation>Herunterladen erfolgreich</translation>
    </message>
    <message>
        <source>Error running the 7z executable &apos;%1&apos;. Check if 7z is correctly installed! You can configure the path to the 7z executable in the preferences dialog.</source>
        <translation>Fehler beim Ausführen des 7z-Programms &apos;%1&apos;. Bitte prüfen, ob 7z richtig installiert ist! Der Pfad zum 7z-Programm lässt sich in den Einstellungen festlegen.</translation>
    </message>
    <message>
        <source>Error extracting archive. Store the archive in a different location and attempt extraction manually!</source>
        <translation>Fehler beim Entpacken des Archivs. Bitte das Archiv an einem anderen Ort ablegen und von Hand entpacken!</translation>
    </message>
    <message>
        <source>7-Zip wrote more than the archive states and was stopped at %1 (the limit for unpacking, or the free space); nothing was extracted.</source>
        <translation>7-Zip hat mehr geschrieben, als das Archiv angibt, und wurde bei %1 angehalten (die Grenze für das Entpacken oder der freie Speicherplatz); nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>Archive contains unsafe entries (absolute paths, &apos;..&apos; or links); nothing was extracted into the project.</source>
        <translation>Das Archiv enthält unsichere Einträge (absolute Pfade, &apos;..&apos; oder Verknüpfungen); nichts wurde in das Projekt entpackt.</translation>
    </message>
    <message>
        <source>Failed to generate suitable temporary directory.</source>
        <translation>Es konnte kein geeignetes temporäres Verzeichnis angelegt werden.</translation>
    </message>
    <message>
        <source>Downloaded archive does not contain a valid project file.</source>
        <translation>Das heruntergeladene Archiv enthält keine gültige Projektdatei.</translation>
    </message>
    <message>
        <source>Archive does not contain project file with correct results directory.</source>
        <translation>Das Archiv enthält keine Projektdatei mit passendem Ergebnisverzeichnis.</translation>
    </message>
    <message>
        <source>Downloaded results are not for the current project (project file mismatch).</source>
        <translation>Die heruntergeladenen Ergebnisse gehören nicht zum aktuellen Projekt (Projektdatei passt nicht).</translation>
    </message>
    <message>
        <source>Cannot delete results directory of current project. Maybe a local solver is still running or post-processing is running?</source>
        <translation>Das Ergebnisverzeichnis des aktuellen Projekts kann nicht gelöscht werden. Läuft vielleicht noch ein lokaler Löser oder eine Auswertung?</translation>
    </message>
    <message>
        <source>Cannot rename temporary results directory into current directory.</source>
        <translation>Das temporäre Ergebnisverzeichnis kann nicht in das aktuelle Verzeichnis umbenannt werden.</translation>
    </message>
    <message>
        <source>Extracted results of project &apos;%1&apos; into project result directory &apos;%2&apos;.</source>
        <translation>Die Ergebnisse des Projekts &apos;%1&apos; wurden in das Ergebnisverzeichnis &apos;%2&apos; entpackt.</translation>
    </message>
    <message>
        <source>Cannot create target directory &apos;%1&apos;.</source>
        <translation>Das Zielverzeichnis &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t move downloaded archive &apos;%1&apos; into target directory.</source>
        <translation>Das heruntergeladene Archiv &apos;%1&apos; konnte nicht in das Zielverzeichnis verschoben werden.</translation>
    </message>
    <message>
        <source>Error extracting archive. Attempt extraction of archive &apos;%1&apos; manually!</source>
        <translation>Fehler beim Entpacken des Archivs. Bitte das Archiv &apos;%1&apos; von Hand entpacken!</translation>
    </message>
    <message>
        <source>Target directory &apos;%1&apos; exists already.</source>
        <translation>Das Zielverzeichnis &apos;%1&apos; gibt es bereits.</translation>
    </message>
    <message>
        <source>The archive does not state the size of entry &apos;%1&apos;; nothing was extracted.</source>
        <translation>Das Archiv gibt die Größe des Eintrags &apos;%1&apos; nicht an; nichts wurde entpackt.</translation>
    </message>
    <message>
        <source>Nothing was extracted.</source>
        <translation>Nichts wurde entpackt.</translation>
    </message>
</context>
<context>
    <name>HyrUnpackSpace</name>
    <message>
        <source>The archive unpacks to %1, more than the limit of %2 for unpacking (preferences, External tools).</source>
        <translation>Entpackt ist das Archiv %1 groß, mehr als die Grenze von %2 für das Entpacken (Einstellungen, Externe Werkzeuge).</translation>
    </message>
    <message>
        <source>The archive unpacks to %1 and needs %2 of free space with the reserve of the file system, but only %3 are free in &apos;%4&apos;.</source>
        <translation>Entpackt ist das Archiv %1 groß und braucht mit der Reserve des Dateisystems %2 freien Platz, in &apos;%4&apos; sind aber nur %3 frei.</translation>
    </message>
    <message>
        <source>Cannot determine the free space in &apos;%1&apos;: %2.</source>
        <translation>Der freie Platz in &apos;%1&apos; lässt sich nicht ermitteln: %2.</translation>
    </message>
    <message>
        <source>%1 bytes (%2 MiB)</source>
        <translation>%1 Bytes (%2 MiB)</translation>
    </message>
</context>
<context>
    <name>HyrPreferencesPageTools</name>
    <message>
        <source>Unpacking archives</source>
        <translation>Archive entpacken</translation>
    </message>
    <message>
        <source>Largest unpacked size of a project package or downloaded result archive:</source>
        <translation>Höchstgröße eines Projektpakets oder heruntergeladenen Ergebnisarchivs (entpackt):</translation>
    </message>
    <message>
        <source> MiB</source>
        <translation> MiB</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>External Post-Processing</source>
        <translation>Externe Auswertung</translation>
    </message>
    <message>
        <source>Executable:</source>
        <translation>Programmdatei:</translation>
    </message>
    <message>
        <source>Select HYGRION 5 Plotwise</source>
        <translation>HYGRION 5 Plotwise auswählen</translation>
    </message>
    <message>
        <source>Select Plotwise 2</source>
        <translation>Plotwise 2 auswählen</translation>
    </message>
    <message>
        <source>Text editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>Open in terminal</source>
        <translation>Im Terminal öffnen</translation>
    </message>
    <message>
        <source>Command line for terminal:</source>
        <translation>Befehlszeile für das Terminal:</translation>
    </message>
    <message>
        <source>7-Zip</source>
        <translation>7-Zip</translation>
    </message>
    <message>
        <source>Klimaeditor</source>
        <translation>Klimaeditor</translation>
    </message>
</context>
<context>
    <name>RSC::SubmitProgressDialog</name>
    <message>
        <source>Sending job...</source>
        <translation>Auftrag wird gesendet...</translation>
    </message>
</context>
<context>
    <name>HyrOutputEditDialog</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Festlegung</translation>
    </message>
    <message>
        <source>Filename (without path):</source>
        <translation>Dateiname (ohne Pfad):</translation>
    </message>
    <message>
        <source>Quantity selection</source>
        <translation>Größenauswahl</translation>
    </message>
    <message>
        <source>Quantity:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Conversion/calculation options</source>
        <translation>Umrechnungs-/Berechnungsoptionen</translation>
    </message>
    <message>
        <source>Average or integrate values of several selected elements/sides or store each individual value?</source>
        <translation>Werte mehrerer gewählter Elemente/Seiten mitteln oder integrieren, oder jeden Einzelwert speichern?</translation>
    </message>
    <message>
        <source>Integration/averaging in time?</source>
        <translation>Integration/Mittelung über die Zeit?</translation>
    </message>
    <message>
        <source>Output value unit:</source>
        <translation>Einheit der Ausgabewerte:</translation>
    </message>
    <message>
        <source>Output frequency</source>
        <translation>Ausgabehäufigkeit</translation>
    </message>
    <message>
        <source>Output grid:</source>
        <translation>Ausgaberaster:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>&lt;select or create new...&gt;</source>
        <translation>&lt;wählen oder neu anlegen...&gt;</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>The output file name is invalid: %1.</source>
        <translation>Der Name der Ausgabedatei ist ungültig: %1.</translation>
    </message>
    <message>
        <source>The ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Der ID-Name '%1' existiert bereits. Bitte wählen Sie einen anderen ID-Namen!</translation>
    </message>
    <message>
        <source>Missing input</source>
        <translation>Fehlende Eingabe</translation>
    </message>
    <message>
        <source>Please select an output grid!</source>
        <translation>Bitte wählen Sie ein Ausgaberaster!</translation>
    </message>
    <message>
        <source>This combination of space and time integration method is not valid for this quantity.</source>
        <translation>Diese Kombination von räumlicher und zeitlicher Integrationsmethode ist für diese Größe nicht zulässig.</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Neu anlegen...</translation>
    </message>
    <message>
        <source>New output grid</source>
        <translation>Neues Ausgaberaster</translation>
    </message>
    <message>
        <source>Created output grid &apos;%1&apos;</source>
        <translation>Ausgaberaster '%1' angelegt</translation>
    </message>
</context>
<context>
    <name>HyrOutputGridListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Adds/imports a new output definition</source>
        <translation>Fügt eine neue Ausgabedefinition hinzu/importiert sie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edits output definition</source>
        <translation>Bearbeitet die Ausgabedefinition</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Create a copy of the currently selected output definition.</source>
        <translation>Eine Kopie der gewählten Ausgabedefinition anlegen.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Show online help</source>
        <translation>Online-Hilfe anzeigen</translation>
    </message>
    <message>
        <source>New output grid added</source>
        <translation>Neues Ausgaberaster hinzugefügt</translation>
    </message>
    <message>
        <source>New output grid</source>
        <translation>Neues Ausgaberaster</translation>
    </message>
</context>
<context>
    <name>HyrOutputListWidget</name>
    <message>
        <source>Quantity &apos;%1&apos; is not recognized.</source>
        <translation>Die Größe &apos;%1&apos; ist unbekannt.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Adds/imports a new output definition</source>
        <translation>Fügt eine neue Ausgabedefinition hinzu/importiert sie</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edits output definition</source>
        <translation>Bearbeitet die Ausgabedefinition</translation>
    </message>
    <message>
        <source>Assign from left</source>
        <translation>Von links zuweisen</translation>
    </message>
    <message>
        <source>Assign from right</source>
        <translation>Von rechts zuweisen</translation>
    </message>
    <message>
        <source>Assign from top</source>
        <translation>Von oben zuweisen</translation>
    </message>
    <message>
        <source>Assign from bottom</source>
        <translation>Von unten zuweisen</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Assigns definition to construction grid</source>
        <translation>Weist die Definition dem Konstruktionsraster zu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Create a copy of the currently selected output definition.</source>
        <translation>Eine Kopie der gewählten Ausgabedefinition anlegen.</translation>
    </message>
    <message>
        <source>Toggle assignment window</source>
        <translation>Zuweisungsfenster ein-/ausblenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open online help</source>
        <translation>Online-Hilfe öffnen</translation>
    </message>
    <message>
        <source>Invalid/unknown quantity.</source>
        <translation>Ungültige/unbekannte Größe.</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Quantity:&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Größe:&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Output grid:&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Ausgaberaster:&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Spatial integration:&amp;nbsp;&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Räumliche Integration:&amp;nbsp;&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;Time integration:&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;Zeitliche Integration:&lt;/td&gt;&lt;td&gt;&lt;i&gt;%1&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>New output</source>
        <translation>Neue Ausgabe</translation>
    </message>
    <message>
        <source>New output added</source>
        <translation>Neue Ausgabe hinzugefügt</translation>
    </message>
    <message>
        <source>Assigned output file &apos;%1&apos;</source>
        <translation>Ausgabedatei '%1' zugewiesen</translation>
    </message>
</context>
<context>
    <name>HyrOutputQuantitySelectionDialog</name>
    <message>
        <source>Select output quantity</source>
        <translation>Ausgabegröße wählen</translation>
    </message>
    <message>
        <source>Show frequently used quantities first</source>
        <translation>Häufig verwendete Größen zuerst zeigen</translation>
    </message>
</context>
<context>
    <name>HyrQuantityTableModel</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetGroundDIN4108Critical</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Ground temperature is defined as annual sinus wave (DIN 4108-3 D.2.4 critical assumption).</source>
        <translation>Die Temperatur des Erdreichs ist eine jährliche Sinuswelle (kritische Annahme nach DIN 4108-3 D.2.4).</translation>
    </message>
    <message>
        <source>T_min [°C]:</source>
        <translation>T_min [°C]:</translation>
    </message>
    <message>
        <source>T_max [°C]:</source>
        <translation>T_max [°C]:</translation>
    </message>
    <message>
        <source>T_mean [°C]:</source>
        <translation>T_mittel [°C]:</translation>
    </message>
    <message>
        <source>Amplitude [K]:</source>
        <translation>Amplitude [K]:</translation>
    </message>
    <message>
        <source>Day of minimum [-]:</source>
        <translation>Tag des Minimums [-]:</translation>
    </message>
    <message>
        <source>Period [d]:</source>
        <translation>Periode [d]:</translation>
    </message>
    <message>
        <source>Heat transfer α [W/m²K]:</source>
        <translation>Wärmeübergang α [W/m²K]:</translation>
    </message>
    <message>
        <source>Vapor transfer β [s/m]:</source>
        <translation>Dampfübergang β [s/m]:</translation>
    </message>
    <message>
        <source>Ground relative humidity [%]:</source>
        <translation>Relative Feuchte des Erdreichs [%]:</translation>
    </message>
    <message>
        <source>Use liquid transport to surrounding ground</source>
        <translation>Flüssigwassertransport zum umgebenden Erdreich berücksichtigen</translation>
    </message>
    <message>
        <source>Ground capillary pressure [Pa]:</source>
        <translation>Kapillardruck des Erdreichs [Pa]:</translation>
    </message>
    <message>
        <source>Must be a value between -50 and 100 °C.</source>
        <translation>Muss ein Wert zwischen -50 und 100 °C sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 K.</source>
        <translation>Muss ein Wert zwischen 0 und 100 K sein.</translation>
    </message>
    <message>
        <source>Must be a value between 1 and 365.</source>
        <translation>Muss ein Wert zwischen 1 und 365 sein.</translation>
    </message>
    <message>
        <source>Must be a value between 1 and 365 d.</source>
        <translation>Muss ein Wert zwischen 1 und 365 d sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 10000 W/m2K.</source>
        <translation>Muss ein Wert zwischen 0 und 10000 W/m2K sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 1000 s/m.</source>
        <translation>Muss ein Wert zwischen 0 und 1000 s/m sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 %.</source>
        <translation>Muss ein Wert zwischen 0 und 100 % sein.</translation>
    </message>
    <message>
        <source>Must be a value between -1e9 and -1 Pa.</source>
        <translation>Muss ein Wert zwischen -1e9 und -1 Pa sein.</translation>
    </message>
    <message>
        <source>Ground temperature (DIN 4108-3 critical)</source>
        <translation>Temperatur des Erdreichs (DIN 4108-3 kritisch)</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>Ground temperature</source>
        <translation>Temperatur des Erdreichs</translation>
    </message>
    <message>
        <source>Maximum ground temperature: %1 °C at day %2</source>
        <translation>Höchste Temperatur des Erdreichs: %1 °C am Tag %2</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>A valid numeric value is required.</source>
        <translation>Ein gültiger Zahlenwert wird benötigt.</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetGroundWTA2025</name>
    <message>
        <source>Error during ground climate preview generation.</source>
        <translation>Fehler beim Erzeugen der Vorschau des Erdreichklimas.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Ground depth x [m]:</source>
        <translation>Tiefe im Erdreich x [m]:</translation>
    </message>
    <message>
        <source>Thermal diffusivity a [m2/h]:</source>
        <translation>Temperaturleitfähigkeit a [m2/h]:</translation>
    </message>
    <message>
        <source>Phase t_max [h]:</source>
        <translation>Phase t_max [h]:</translation>
    </message>
    <message>
        <source>Ground relative humidity [%]:</source>
        <translation>Relative Feuchte des Erdreichs [%]:</translation>
    </message>
    <message>
        <source>Use liquid transport to surrounding ground</source>
        <translation>Flüssigwassertransport zum umgebenden Erdreich berücksichtigen</translation>
    </message>
    <message>
        <source>Ground capillary pressure [Pa]:</source>
        <translation>Kapillardruck des Erdreichs [Pa]:</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 m.</source>
        <translation>Muss ein Wert zwischen 0 und 100 m sein.</translation>
    </message>
    <message>
        <source>Must be a value between 1e-5 and 0.1 m2/h.</source>
        <translation>Muss ein Wert zwischen 1e-5 und 0.1 m2/h sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 8760 h.</source>
        <translation>Muss ein Wert zwischen 0 und 8760 h sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 %.</source>
        <translation>Muss ein Wert zwischen 0 und 100 % sein.</translation>
    </message>
    <message>
        <source>Must be a value between -1e9 and -1 Pa.</source>
        <translation>Muss ein Wert zwischen -1e9 und -1 Pa sein.</translation>
    </message>
    <message>
        <source>Ambient and Ground Temperature</source>
        <translation>Temperatur der Umgebungsluft und des Erdreichs</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>Invalid/missing input data. Cannot compute ground temperature.</source>
        <translation>Ungültige/fehlende Eingabedaten. Die Temperatur des Erdreichs kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Ground climate preview requires a valid location weather file.</source>
        <translation>Die Vorschau des Erdreichklimas benötigt eine gültige Klimadatei des Standorts.</translation>
    </message>
    <message>
        <source>Could not read location climate data for preview.</source>
        <translation>Die Klimadaten des Standorts konnten für die Vorschau nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Completing climate data has failed.</source>
        <translation>Das Vervollständigen der Klimadaten ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No ground temperature data was generated.</source>
        <translation>Es wurden keine Temperaturen des Erdreichs erzeugt.</translation>
    </message>
    <message>
        <source>Maximum ground temperature: %1 °C at day %2</source>
        <translation>Höchste Temperatur des Erdreichs: %1 °C am Tag %2</translation>
    </message>
    <message>
        <source>Ambient air</source>
        <translation>Umgebungsluft</translation>
    </message>
    <message>
        <source>Ground (WTA 6.2-2025)</source>
        <translation>Erdreich (WTA 6.2-2025)</translation>
    </message>
    <message>
        <source>Error during climate preview generation.</source>
        <translation>Fehler beim Erzeugen der Klimavorschau.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>A valid numeric value is required.</source>
        <translation>Ein gültiger Zahlenwert wird benötigt.</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetIndoorWTA2014</name>
    <message>
        <source>Invalid data in Interface definition for WTA indoor model.</source>
        <translation>Ungültige Daten in der Oberflächendefinition für das WTA-Innenraumklimamodell.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Upper temperature [°C]:</source>
        <translation>Obere Temperatur [°C]:</translation>
    </message>
    <message>
        <source>Lower temperature [°C]:</source>
        <translation>Untere Temperatur [°C]:</translation>
    </message>
    <message>
        <source>Upper relative humidity [%]:</source>
        <translation>Obere relative Feuchte [%]:</translation>
    </message>
    <message>
        <source>Lower relative humidity [%]:</source>
        <translation>Untere relative Feuchte [%]:</translation>
    </message>
    <message>
        <source>Surface heat transfer coefficient (convective+radiative) [W/m2K]:</source>
        <translation>Wärmeübergangskoeffizient der Oberfläche (konvektiv+radiativ) [W/m2K]:</translation>
    </message>
    <message>
        <source>Surface vapor diffusion coefficient [s/m]:</source>
        <translation>Dampfübergangskoeffizient der Oberfläche [s/m]:</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 %.</source>
        <translation>Muss ein Wert zwischen 0 und 100 % sein.</translation>
    </message>
    <message>
        <source>Must be a value between -40 and 80 °C.</source>
        <translation>Muss ein Wert zwischen -40 und 80 °C sein.</translation>
    </message>
    <message>
        <source>Ambient temperature [°C]</source>
        <translation>Umgebungstemperatur [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>Relative humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>Indoor air temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Indoor temperature [°C]</source>
        <translation>Innentemperatur [°C]</translation>
    </message>
    <message>
        <source>Indoor relative humidity</source>
        <translation>Relative Feuchte der Raumluft</translation>
    </message>
    <message>
        <source>Comparison of indoor and outdoor vapour pressure</source>
        <translation>Vergleich des Dampfdrucks innen und außen</translation>
    </message>
    <message>
        <source>Vapor pressure [Pa]</source>
        <translation>Dampfdruck [Pa]</translation>
    </message>
    <message>
        <source>Invalid/missing input data. Cannot compute indoor climate.</source>
        <translation>Ungültige/fehlende Eingabedaten. Das Innenklima kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Generation of indoor climate data requires a climate data file. Please select a weather file first in the location settings!</source>
        <translation>Das Erzeugen der Innenklimadaten benötigt eine Klimadatei. Bitte zuerst in den Standorteinstellungen eine Wetterdatei wählen!</translation>
    </message>
    <message>
        <source>Completing climate data has failed!</source>
        <translation>Das Vervollständigen der Klimadaten ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>A valid numeric value is required.</source>
        <translation>Ein gültiger Zahlenwert wird benötigt.</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetIndoorWTA2025</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Upper temperature [°C]:</source>
        <translation>Obere Temperatur [°C]:</translation>
    </message>
    <message>
        <source>Lower temperature [°C]:</source>
        <translation>Untere Temperatur [°C]:</translation>
    </message>
    <message>
        <source>Upper moisture load [g/m3]:</source>
        <translation>Obere Feuchtelast [g/m3]:</translation>
    </message>
    <message>
        <source>Lower moisture load [g/m3]:</source>
        <translation>Untere Feuchtelast [g/m3]:</translation>
    </message>
    <message>
        <source>Summer constant:</source>
        <translation>Sommerbegrenzung:</translation>
    </message>
    <message>
        <source>Use summer cap indoor temperature</source>
        <translation>Innentemperatur im Sommer begrenzen</translation>
    </message>
    <message>
        <source>Surface heat transfer coefficient (convective+radiative) [W/m2K]:</source>
        <translation>Wärmeübergangskoeffizient der Oberfläche (konvektiv+radiativ) [W/m2K]:</translation>
    </message>
    <message>
        <source>Surface vapor diffusion coefficient [s/m]:</source>
        <translation>Dampfübergangskoeffizient der Oberfläche [s/m]:</translation>
    </message>
    <message>
        <source>Must be a value between -40 and 80 °C.</source>
        <translation>Muss ein Wert zwischen -40 und 80 °C sein.</translation>
    </message>
    <message>
        <source>Must be a value between -100 and 1000 g/m3.</source>
        <translation>Muss ein Wert zwischen -100 und 1000 g/m3 sein.</translation>
    </message>
    <message>
        <source>Ambient temperature [°C]</source>
        <translation>Umgebungstemperatur [°C]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>Moisture load [g/m3]</source>
        <translation>Feuchtelast [g/m3]</translation>
    </message>
    <message>
        <source>Indoor air temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Indoor temperature [°C]</source>
        <translation>Innentemperatur [°C]</translation>
    </message>
    <message>
        <source>Indoor relative humidity</source>
        <translation>Relative Feuchte der Raumluft</translation>
    </message>
    <message>
        <source>Relative humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>Comparison of indoor and outdoor vapour pressure</source>
        <translation>Vergleich des Dampfdrucks innen und außen</translation>
    </message>
    <message>
        <source>Vapor pressure [Pa]</source>
        <translation>Dampfdruck [Pa]</translation>
    </message>
    <message>
        <source>Invalid/missing input data. Cannot compute indoor climate.</source>
        <translation>Ungültige/fehlende Eingabedaten. Das Innenklima kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Generation of indoor climate data requires a climate data file. Please select a weather file first in the location settings!</source>
        <translation>Das Erzeugen der Innenklimadaten benötigt eine Klimadatei. Bitte zuerst in den Standorteinstellungen eine Wetterdatei wählen!</translation>
    </message>
    <message>
        <source>Completing climate data has failed!</source>
        <translation>Das Vervollständigen der Klimadaten ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>A valid numeric value is required.</source>
        <translation>Ein gültiger Zahlenwert wird benötigt.</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetIndoorASHRAE160Simplified</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Indoor relative humidity is generated from ASHRAE 160 Table 4-2 using daily average outdoor temperature. Indoor temperature is generated from Table 4-1 using the 24-hour running average outdoor temperature.</source>
        <translation>Die relative Feuchte der Raumluft folgt nach ASHRAE 160 Tabelle 4-2 dem Tagesmittel der Außentemperatur. Die Innentemperatur folgt nach Tabelle 4-1 dem gleitenden 24-Stunden-Mittel der Außentemperatur.</translation>
    </message>
    <message>
        <source>Use “heating and air conditioning” branch for indoor temperature</source>
        <translation>Zweig „Heizung und Klimatisierung“ für die Innentemperatur verwenden</translation>
    </message>
    <message>
        <source>Surface heat transfer coefficient (convective+radiative) [W/m2K]:</source>
        <translation>Wärmeübergangskoeffizient der Oberfläche (konvektiv+radiativ) [W/m2K]:</translation>
    </message>
    <message>
        <source>Surface vapor diffusion coefficient [s/m]:</source>
        <translation>Dampfübergangskoeffizient der Oberfläche [s/m]:</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 10000 W/m2K.</source>
        <translation>Muss ein Wert zwischen 0 und 10000 W/m2K sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 s/m.</source>
        <translation>Muss ein Wert zwischen 0 und 100 s/m sein.</translation>
    </message>
    <message>
        <source>Outdoor temperature [°C]</source>
        <translation>Außentemperatur [°C]</translation>
    </message>
    <message>
        <source>Indoor temperature [°C]</source>
        <translation>Innentemperatur [°C]</translation>
    </message>
    <message>
        <source>Relative humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>Indoor air temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Indoor relative humidity</source>
        <translation>Relative Feuchte der Raumluft</translation>
    </message>
    <message>
        <source>Comparison of indoor and outdoor vapor pressure</source>
        <translation>Vergleich des Dampfdrucks innen und außen</translation>
    </message>
    <message>
        <source>Vapor pressure [Pa]</source>
        <translation>Dampfdruck [Pa]</translation>
    </message>
    <message>
        <source>A valid heat transfer coefficient is required.</source>
        <translation>Ein gültiger Wärmeübergangskoeffizient wird benötigt.</translation>
    </message>
    <message>
        <source>A valid vapor diffusion coefficient is required.</source>
        <translation>Ein gültiger Dampfübergangskoeffizient wird benötigt.</translation>
    </message>
    <message>
        <source>Indoors</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Outdoors</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Invalid/missing input data. Cannot compute indoor climate.</source>
        <translation>Ungültige/fehlende Eingabedaten. Das Innenklima kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Generation of indoor climate data requires a climate data file. Please select a weather file first in the location settings!</source>
        <translation>Das Erzeugen der Innenklimadaten benötigt eine Klimadatei. Bitte zuerst in den Standorteinstellungen eine Wetterdatei wählen!</translation>
    </message>
    <message>
        <source>Completing climate data has failed!</source>
        <translation>Das Vervollständigen der Klimadaten ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetIndoorASHRAE160Intermediate</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>The ASHRAE 160 intermediate method derives indoor humidity from outdoor vapor pressure, moisture generation and ventilation. This basic setup covers the residential case without air conditioning.</source>
        <translation>Das mittlere Verfahren nach ASHRAE 160 bestimmt die Raumluftfeuchte aus dem Dampfdruck der Außenluft, der Feuchteproduktion und der Lüftung. Diese Grundeinstellung deckt den Wohnfall ohne Klimatisierung ab.</translation>
    </message>
    <message>
        <source>Air condition with cooling</source>
        <translation>Klimatisierung mit Kühlung</translation>
    </message>
    <message>
        <source>No HVAC</source>
        <translation>Ohne Klimatechnik</translation>
    </message>
    <message>
        <source>Building volume [m3]</source>
        <translation>Gebäudevolumen [m3]</translation>
    </message>
    <message>
        <source>Occupancy model:</source>
        <translation>Nutzungsmodell:</translation>
    </message>
    <message>
        <source>Number of bedrooms:</source>
        <translation>Anzahl der Schlafzimmer:</translation>
    </message>
    <message>
        <source>User defined moisture load [g/h]</source>
        <translation>Benutzerdefinierte Feuchtelast [g/h]</translation>
    </message>
    <message>
        <source>Ventilation assumption:</source>
        <translation>Lüftungsannahme:</translation>
    </message>
    <message>
        <source>User defined air change [1/h]</source>
        <translation>Benutzerdefinierter Luftwechsel [1/h]</translation>
    </message>
    <message>
        <source>Residence includes a jetted tub without automatically controlled exhaust fan</source>
        <translation>Wohnung mit Whirlpool ohne automatisch gesteuerten Abluftventilator</translation>
    </message>
    <message>
        <source>Has dehumidification</source>
        <translation>Mit Entfeuchtung</translation>
    </message>
    <message>
        <source>Max humidity setpoint [%]</source>
        <translation>Höchster Feuchtesollwert [%]</translation>
    </message>
    <message>
        <source>Surface heat transfer coefficient [W/m2K]:</source>
        <translation>Wärmeübergangskoeffizient der Oberfläche [W/m2K]:</translation>
    </message>
    <message>
        <source>Surface vapor diffusion coefficient [s/m]:</source>
        <translation>Dampfübergangskoeffizient der Oberfläche [s/m]:</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 10000 W/m2K.</source>
        <translation>Muss ein Wert zwischen 0 und 10000 W/m2K sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 s/m.</source>
        <translation>Muss ein Wert zwischen 0 und 100 s/m sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 10000 1/h.</source>
        <translation>Muss ein Wert zwischen 0 und 10000 1/h sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 10000 g/h.</source>
        <translation>Muss ein Wert zwischen 0 und 10000 g/h sein.</translation>
    </message>
    <message>
        <source>Must be a value greater than 0.</source>
        <translation>Muss ein Wert größer als 0 sein.</translation>
    </message>
    <message>
        <source>Must be a value between 0 and 100 %.</source>
        <translation>Muss ein Wert zwischen 0 und 100 % sein.</translation>
    </message>
    <message>
        <source>Indoor air temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Indoor temperature [°C]</source>
        <translation>Innentemperatur [°C]</translation>
    </message>
    <message>
        <source>Indoor relative humidity</source>
        <translation>Relative Feuchte der Raumluft</translation>
    </message>
    <message>
        <source>Relative humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>A valid heat transfer coefficient is required.</source>
        <translation>Ein gültiger Wärmeübergangskoeffizient wird benötigt.</translation>
    </message>
    <message>
        <source>A valid vapor diffusion coefficient is required.</source>
        <translation>Ein gültiger Dampfübergangskoeffizient wird benötigt.</translation>
    </message>
    <message>
        <source>A valid air change rate is required.</source>
        <translation>Eine gültige Luftwechselrate wird benötigt.</translation>
    </message>
    <message>
        <source>A valid building volume is required.</source>
        <translation>Ein gültiges Gebäudevolumen wird benötigt.</translation>
    </message>
    <message>
        <source>A valid relative humidity is required.</source>
        <translation>Eine gültige relative Feuchte wird benötigt.</translation>
    </message>
    <message>
        <source>A valid moisture load is required.</source>
        <translation>Eine gültige Feuchtelast wird benötigt.</translation>
    </message>
    <message>
        <source>Invalid/missing input data. Cannot compute indoor climate.</source>
        <translation>Ungültige/fehlende Eingabedaten. Das Innenklima kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Generation of indoor climate data requires a climate data file. Please select a weather file first in the location settings!</source>
        <translation>Das Erzeugen der Innenklimadaten benötigt eine Klimadatei. Bitte zuerst in den Standorteinstellungen eine Wetterdatei wählen!</translation>
    </message>
    <message>
        <source>Completing climate data has failed!</source>
        <translation>Das Vervollständigen der Klimadaten ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetOutdoorASHRAE160</name>
    <message>
        <source>Invalid parameter unit in Interface definition.</source>
        <translation>Ungültige Parametereinheit in der Oberflächendefinition.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Wärmeleitung</translation>
    </message>
    <message>
        <source>h_c - Convective heat conduction exchange coefficient [W/m2K]:</source>
        <translation>h_c - Konvektiver Wärmeübergangskoeffizient [W/m2K]:</translation>
    </message>
    <message>
        <source>h_r - Radiant heat conduction exchange coefficient [W/m2K]:</source>
        <translation>h_r - Wärmeübergangskoeffizient Strahlung [W/m2K]:</translation>
    </message>
    <message>
        <source>Effective heat conduction exchange coefficient [W/m2K]:</source>
        <translation>Wirksamer Wärmeübergangskoeffizient [W/m2K]:</translation>
    </message>
    <message>
        <source>Vapor diffusion</source>
        <translation>Dampfdiffusion</translation>
    </message>
    <message>
        <source>Vapor diffusion mass transfer coefficient [s/m]:</source>
        <translation>Stoffübergangskoeffizient der Dampfdiffusion [s/m]:</translation>
    </message>
    <message>
        <source>Compute with Lewis relation</source>
        <translation>Mit der Lewis-Beziehung berechnen</translation>
    </message>
    <message>
        <source>sd-value of painting / surface coating [m]:</source>
        <translation>sd-Wert des Anstrichs / der Beschichtung [m]:</translation>
    </message>
    <message>
        <source>Short-wave solar radiation</source>
        <translation>Kurzwellige Sonnenstrahlung</translation>
    </message>
    <message>
        <source>Solar absorption coefficient [-]:</source>
        <translation>Absorptionsgrad für Sonnenstrahlung [-]:</translation>
    </message>
    <message>
        <source>Long-wave radiation exchange</source>
        <translation>Langwelliger Strahlungsaustausch</translation>
    </message>
    <message>
        <source>Long-wave emissivity [-]:</source>
        <translation>Langwelliger Emissionsgrad [-]:</translation>
    </message>
    <message>
        <source>Wind driven rain (ASHRAE 160)</source>
        <translation>Schlagregen (ASHRAE 160)</translation>
    </message>
    <message>
        <source>Rain exposure factor F_E [-]:</source>
        <translation>Regenexpositionsfaktor F_E [-]:</translation>
    </message>
    <message>
        <source>Rain deposition factor F_D [-]:</source>
        <translation>Regenablagerungsfaktor F_D [-]:</translation>
    </message>
    <message>
        <source>ASHRAE 160 uses hourly wall rain deposition based on F_E, F_D, wind speed, wind direction and horizontal rainfall.</source>
        <translation>ASHRAE 160 berechnet den stündlichen Regen auf der Wand aus F_E, F_D, Windgeschwindigkeit, Windrichtung und horizontalem Niederschlag.</translation>
    </message>
    <message>
        <source>1.4 - severe exposure, building height &lt; 10 m</source>
        <translation>1.4 - starke Exposition, Gebäudehöhe &lt; 10 m</translation>
    </message>
    <message>
        <source>1.4 - severe exposure, building height 10 m to 20 m</source>
        <translation>1.4 - starke Exposition, Gebäudehöhe 10 m bis 20 m</translation>
    </message>
    <message>
        <source>1.0 - medium exposure, building height &lt; 10 m</source>
        <translation>1.0 - mittlere Exposition, Gebäudehöhe &lt; 10 m</translation>
    </message>
    <message>
        <source>1.2 - medium exposure, building height 10 m to 20 m</source>
        <translation>1.2 - mittlere Exposition, Gebäudehöhe 10 m bis 20 m</translation>
    </message>
    <message>
        <source>0.7 - sheltered exposure, building height &lt; 10 m</source>
        <translation>0.7 - geschützte Lage, Gebäudehöhe &lt; 10 m</translation>
    </message>
    <message>
        <source>1.0 - sheltered exposure, building height 10 m to 20 m</source>
        <translation>1.0 - geschützte Lage, Gebäudehöhe 10 m bis 20 m</translation>
    </message>
    <message>
        <source>1.5 - building height &gt; 20 m, all exposure types</source>
        <translation>1.5 - Gebäudehöhe &gt; 20 m, jede Exposition</translation>
    </message>
    <message>
        <source>0.35 - wall below steep-slope roof</source>
        <translation>0.35 - Wand unter einem Steildach</translation>
    </message>
    <message>
        <source>0.5 - wall below low-slope roof</source>
        <translation>0.5 - Wand unter einem flach geneigten Dach</translation>
    </message>
    <message>
        <source>1.0 - wall subject to rain runoff</source>
        <translation>1.0 - Wand mit ablaufendem Regenwasser</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert wird benötigt.</translation>
    </message>
    <message>
        <source>12 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3</source>
        <translation>12 - typischer Wert nach EN ISO 15026/WTA 6.2/DIN 4108-3</translation>
    </message>
    <message>
        <source>20 - high exposure/wind situation (EN ISO 6946)</source>
        <translation>20 - starke Exposition/Windlage (EN ISO 6946)</translation>
    </message>
    <message>
        <source>7.5e-8 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3</source>
        <translation>7.5e-8 - typischer Wert nach EN ISO 15026/WTA 6.2/DIN 4108-3</translation>
    </message>
    <message>
        <source>0 - no additional resistance</source>
        <translation>0 - kein zusätzlicher Widerstand</translation>
    </message>
    <message>
        <source>5 - regular paint</source>
        <translation>5 - üblicher Anstrich</translation>
    </message>
    <message>
        <source>Value must be between 0 and 1.</source>
        <translation>Der Wert muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>The parameter is malformed or out of the allowed value range.</source>
        <translation>Der Parameter ist fehlerhaft oder liegt außerhalb des zulässigen Wertebereichs.</translation>
    </message>
</context>
<context>
    <name>HyrInterfaceEditWidgetOutdoorUserData</name>
    <message>
        <source>Invalid parameter unit in Interface definition.</source>
        <translation>Ungültige Parametereinheit in der Oberflächendefinition.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Wärmeleitung</translation>
    </message>
    <message>
        <source>h_c - Convective heat conduction exchange coefficient [W/m2K]:</source>
        <translation>h_c - Konvektiver Wärmeübergangskoeffizient [W/m2K]:</translation>
    </message>
    <message>
        <source>h_r - Radiant heat conduction exchange coefficient [W/m2K]:</source>
        <translation>h_r - Wärmeübergangskoeffizient Strahlung [W/m2K]:</translation>
    </message>
    <message>
        <source>Effective heat conduction exchange coefficient [W/m2K]:</source>
        <translation>Wirksamer Wärmeübergangskoeffizient [W/m2K]:</translation>
    </message>
    <message>
        <source>Vapor diffusion</source>
        <translation>Dampfdiffusion</translation>
    </message>
    <message>
        <source>Vapor diffusion mass transfer coefficient [s/m]:</source>
        <translation>Stoffübergangskoeffizient der Dampfdiffusion [s/m]:</translation>
    </message>
    <message>
        <source>Compute with Lewis relation</source>
        <translation>Mit der Lewis-Beziehung berechnen</translation>
    </message>
    <message>
        <source>sd-value of painting / surface coating [m]:</source>
        <translation>sd-Wert des Anstrichs / der Beschichtung [m]:</translation>
    </message>
    <message>
        <source>Short-wave solar radiation</source>
        <translation>Kurzwellige Sonnenstrahlung</translation>
    </message>
    <message>
        <source>Solar absorption coefficient [-]:</source>
        <translation>Absorptionsgrad für Sonnenstrahlung [-]:</translation>
    </message>
    <message>
        <source>Long-wave radiation exchange</source>
        <translation>Langwelliger Strahlungsaustausch</translation>
    </message>
    <message>
        <source>Long-wave emissivity [-]:</source>
        <translation>Langwelliger Emissionsgrad [-]:</translation>
    </message>
    <message>
        <source>Wind driven rain (DIN EN ISO 15927-3)</source>
        <translation>Schlagregen (DIN EN ISO 15927-3)</translation>
    </message>
    <message>
        <source>Reduction/splash coefficient [-]:</source>
        <translation>Reduktions-/Spritzwasserfaktor [-]:</translation>
    </message>
    <message>
        <source>0.7 - vertical wall</source>
        <translation>0.7 - senkrechte Wand</translation>
    </message>
    <message>
        <source>1.0 - horizontal surface/roof</source>
        <translation>1.0 - waagerechte Fläche/Dach</translation>
    </message>
    <message>
        <source>Value must be between 0 and 1.</source>
        <translation>Der Wert muss zwischen 0 und 1 liegen.</translation>
    </message>
    <message>
        <source>12 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3</source>
        <translation>12 - typischer Wert nach EN ISO 15026/WTA 6.2/DIN 4108-3</translation>
    </message>
    <message>
        <source>20 - high exposure/wind situation (EN ISO 6946)</source>
        <translation>20 - starke Exposition/Windlage (EN ISO 6946)</translation>
    </message>
    <message>
        <source>7.5e-8 - typical value according to EN ISO 15026/WTA 6.2/DIN 4108-3</source>
        <translation>7.5e-8 - typischer Wert nach EN ISO 15026/WTA 6.2/DIN 4108-3</translation>
    </message>
    <message>
        <source>0 - no additional resistance</source>
        <translation>0 - kein zusätzlicher Widerstand</translation>
    </message>
    <message>
        <source>5 - regular paint</source>
        <translation>5 - üblicher Anstrich</translation>
    </message>
    <message>
        <source>A positive numeric value is required.</source>
        <translation>Ein positiver Zahlenwert wird benötigt.</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>The parameter is malformed or out of the allowed value range.</source>
        <translation>Der Parameter ist fehlerhaft oder liegt außerhalb des zulässigen Wertebereichs.</translation>
    </message>
</context>
<context>
    <name>HyrFMIExportDialog</name>
    <message>
        <source>FMU Export</source>
        <translation>FMU-Export</translation>
    </message>
    <message>
        <source>Model name:</source>
        <translation>Modellname:</translation>
    </message>
    <message>
        <source>Target FMU path:</source>
        <translation>Pfad der Ziel-FMU:</translation>
    </message>
    <message>
        <source>Input variables</source>
        <translation>Eingangsvariablen</translation>
    </message>
    <message>
        <source>All climate conditions with type &quot;External&quot; will be input variables (of type real).</source>
        <translation>Alle Klimabedingungen vom Typ &quot;External&quot; werden Eingangsvariablen (vom Typ Real).</translation>
    </message>
    <message>
        <source>Output variables</source>
        <translation>Ausgangsvariablen</translation>
    </message>
    <message>
        <source>All output definitions that generate scalar values will be output variables (of type real).</source>
        <translation>Alle Ausgabedefinitionen, die skalare Werte liefern, werden Ausgangsvariablen (vom Typ Real).</translation>
    </message>
    <message>
        <source>Generate FMU</source>
        <translation>FMU erzeugen</translation>
    </message>
    <message>
        <source>FMU Files (*.fmu);;All files (*)</source>
        <translation>FMU-Dateien (*.fmu);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Condition type</source>
        <translation>Bedingungstyp</translation>
    </message>
    <message>
        <source>Output quantity</source>
        <translation>Ausgabegröße</translation>
    </message>
    <message>
        <source>Variable name</source>
        <translation>Variablenname</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>%1 [%2]</source>
        <translation>%1 [%2]</translation>
    </message>
    <message>
        <source>The variable name &apos;%1&apos; contains a tab or line break.</source>
        <translation>Der Variablenname &apos;%1&apos; enthält einen Tabulator oder Zeilenumbruch.</translation>
    </message>
    <message>
        <source>The variable name &apos;%1&apos; is used more than once. Rename the climate conditions or outputs so that every name is unique.</source>
        <translation>Der Variablenname &apos;%1&apos; wird mehrfach verwendet. Benennen Sie die Klimabedingungen oder Ausgaben so um, dass jeder Name eindeutig ist.</translation>
    </message>
    <message>
        <source>Missing input</source>
        <translation>Fehlende Eingabe</translation>
    </message>
    <message>
        <source>A model name is needed.</source>
        <translation>Ein Modellname wird benötigt.</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>The model name may only contain letters A–Z, a–z, digits and underscores and must not begin with a digit.</source>
        <translation>Der Modellname darf nur die Buchstaben A–Z und a–z, Ziffern und Unterstriche enthalten und nicht mit einer Ziffer beginnen.</translation>
    </message>
    <message>
        <source>Please select an FMU file path.</source>
        <translation>Bitte wählen Sie den Pfad der FMU-Datei.</translation>
    </message>
    <message>
        <source>Overwrite FMU?</source>
        <translation>FMU überschreiben?</translation>
    </message>
    <message>
        <source>The FMU &apos;%1&apos; exists already. Overwrite?</source>
        <translation>Die FMU &apos;%1&apos; existiert bereits. Überschreiben?</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameBoundaryConditionHelper</name>
    <message>
        <source>&lt;B&gt;Heat transfer&lt;/B&gt;</source>
        <translation>&lt;B&gt;Wärmeübergang&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Vapor transfer&lt;/B&gt;</source>
        <translation>&lt;B&gt;Dampfübergang&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Driving rain&lt;/B&gt;</source>
        <translation>&lt;B&gt;Schlagregen&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Shortwave radiation&lt;/B&gt;</source>
        <translation>&lt;B&gt;Kurzwellige Strahlung&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Longwave radiation&lt;/B&gt;</source>
        <translation>&lt;B&gt;Langwellige Strahlung&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Water contact&lt;/B&gt;</source>
        <translation>&lt;B&gt;Wasserkontakt&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Air convection&lt;/B&gt;</source>
        <translation>&lt;B&gt;Luftkonvektion&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;VOC Diffusion/B&gt;</source>
        <translation>&lt;B&gt;VOC-Diffusion/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Salt solution contact&lt;/B&gt;</source>
        <translation>&lt;B&gt;Salzlösungskontakt&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Exposure coefficient</source>
        <translation>Expositionskoeffizient</translation>
    </message>
    <message>
        <source>Min. rain temperature</source>
        <translation>Min. Regentemperatur</translation>
    </message>
    <message>
        <source>Horizontal rain flux</source>
        <translation>Regenstromdichte horizontal</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Longwave radiation flux from ground</source>
        <translation>Langwellige Strahlung vom Boden</translation>
    </message>
    <message>
        <source>&lt;B&gt;Surface value&lt;/B&gt;</source>
        <translation>&lt;B&gt;Oberflächenwert&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Pressure head</source>
        <translation>Druckhöhe</translation>
    </message>
    <message>
        <source>&lt;B&gt;Imposed flux&lt;/B&gt;</source>
        <translation>&lt;B&gt;Vorgegebener Fluss&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Imposed flux</source>
        <translation>Vorgegebener Fluss</translation>
    </message>
    <message>
        <source>&lt;B&gt;Hydrostatic profile&lt;/B&gt;</source>
        <translation>&lt;B&gt;Hydrostatisches Profil&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Hydrostatic pressure profile</source>
        <translation>Hydrostatisches Druckprofil</translation>
    </message>
    <message>
        <source>Exchange coefficient</source>
        <translation>Übergangskoeffizient</translation>
    </message>
    <message>
        <source>&lt;B&gt;Surface flux&lt;/B&gt;</source>
        <translation>&lt;B&gt;Oberflächenfluss&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Heat flux</source>
        <translation>Wärmestromdichte</translation>
    </message>
    <message>
        <source>&lt;B&gt;Exchange coefficient (const.)&lt;/B&gt;</source>
        <translation>&lt;B&gt;Übergangskoeffizient (konst.)&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Exchange coefficient (air flow dependent)&lt;/B&gt;</source>
        <translation>&lt;B&gt;Übergangskoeffizient (luftstromabhängig)&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Slope coefficient</source>
        <translation>Steigungskoeffizient</translation>
    </message>
    <message>
        <source>Exponent</source>
        <translation>Exponent</translation>
    </message>
    <message>
        <source>Air speed</source>
        <translation>Luftgeschwindigkeit</translation>
    </message>
    <message>
        <source>&lt;B&gt;Model for pipe with flowing fluid&lt;/B&gt;</source>
        <translation>&lt;B&gt;Modell für Rohr mit strömendem Fluid&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Not implemented yet</source>
        <translation>Noch nicht umgesetzt</translation>
    </message>
    <message>
        <source>Heat loss</source>
        <translation>Wärmeverlust</translation>
    </message>
    <message>
        <source>Supply temperature</source>
        <translation>Vorlauftemperatur</translation>
    </message>
    <message>
        <source>Fluid mass flux</source>
        <translation>Fluidmassenstrom</translation>
    </message>
    <message>
        <source>Pipe exchange coefficient</source>
        <translation>Übergangskoeffizient Rohr</translation>
    </message>
    <message>
        <source>sd-value for coating</source>
        <translation>sd-Wert der Beschichtung</translation>
    </message>
    <message>
        <source>&lt;B&gt;Exchange coefficient (ffow dependent)&lt;/B&gt;</source>
        <translation>&lt;B&gt;Übergangskoeffizient (strömungsabhängig)&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Vapor pressure</source>
        <translation>Dampfdruck</translation>
    </message>
    <message>
        <source>Normal rain flux</source>
        <translation>Regenstromdichte normal zur Oberfläche</translation>
    </message>
    <message>
        <source>&lt;B&gt;Standard model (ISO 15927-3)&lt;/B&gt;</source>
        <translation>&lt;B&gt;Standardmodell (ISO 15927-3)&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;ASHRAE 160 rain model&lt;/B&gt;</source>
        <translation>&lt;B&gt;Regenmodell nach ASHRAE 160&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Rain exposure factor F_E</source>
        <translation>Regenexpositionsfaktor F_E</translation>
    </message>
    <message>
        <source>Rain deposition factor F_D</source>
        <translation>Regenablagerungsfaktor F_D</translation>
    </message>
    <message>
        <source>Decrease surface liquid transport</source>
        <translation>Minderung des Flüssigtransports an der Oberfläche</translation>
    </message>
    <message>
        <source>Absorption coefficient</source>
        <translation>Absorptionskoeffizient</translation>
    </message>
    <message>
        <source>Normal shortwave radiation flux</source>
        <translation>Kurzwellige Strahlung normal zur Oberfläche</translation>
    </message>
    <message>
        <source>&lt;B&gt;Sun model&lt;/B&gt;</source>
        <translation>&lt;B&gt;Sonnenmodell&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Direct normal solar radiation</source>
        <translation>Direktstrahlung normal zur Sonne</translation>
    </message>
    <message>
        <source>Diffuse horizontal solar radiation</source>
        <translation>Diffusstrahlung horizontal</translation>
    </message>
    <message>
        <source>Emission coefficient</source>
        <translation>Emissionskoeffizient</translation>
    </message>
    <message>
        <source>Normal longwave radiation flux</source>
        <translation>Langwellige Strahlung normal zur Oberfläche</translation>
    </message>
    <message>
        <source>&lt;B&gt;Long wave radiation balance&lt;/B&gt;</source>
        <translation>&lt;B&gt;Langwellige Strahlungsbilanz&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Atmospheric counter radiation</source>
        <translation>Atmosphärische Gegenstrahlung</translation>
    </message>
    <message>
        <source>No parameter</source>
        <translation>Kein Parameter</translation>
    </message>
    <message>
        <source>Solution concentration</source>
        <translation>Lösungskonzentration</translation>
    </message>
    <message>
        <source>&lt;B&gt;Exchange coefficient&lt;/B&gt;</source>
        <translation>&lt;B&gt;Übergangskoeffizient&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Air pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>VOC density</source>
        <translation>VOC-Dichte</translation>
    </message>
    <message>
        <source>&lt;B&gt;Type&lt;/B&gt;</source>
        <translation>&lt;B&gt;Typ&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Kind&lt;/B&gt;</source>
        <translation>&lt;B&gt;Art&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Parameter&lt;/B&gt;</source>
        <translation>&lt;B&gt;Parameter&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Climate data&lt;/B&gt;</source>
        <translation>&lt;B&gt;Klimadaten&lt;/B&gt;</translation>
    </message>
    <message>
        <source>&lt;B&gt;Name&lt;/B&gt;</source>
        <translation>&lt;B&gt;Name&lt;/B&gt;</translation>
    </message>
    <message>
        <source>%L1 -</source>
        <translation>%L1 -</translation>
    </message>
    <message>
        <source>%L1 °C</source>
        <translation>%L1 °C</translation>
    </message>
    <message>
        <source>%L1 W/m2K</source>
        <translation>%L1 W/m2K</translation>
    </message>
    <message>
        <source>%L1 J/m3K</source>
        <translation>%L1 J/m3K</translation>
    </message>
    <message>
        <source>%L1 s/m</source>
        <translation>%L1 s/m</translation>
    </message>
    <message>
        <source>%L1 m</source>
        <translation>%L1 m</translation>
    </message>
    <message>
        <source>%L1 s2/m2</source>
        <translation>%L1 s2/m2</translation>
    </message>
    <message>
        <source>%L1 m/s</source>
        <translation>%L1 m/s</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameClimateConditionHelper</name>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Vapor pressure</source>
        <translation>Dampfdruck</translation>
    </message>
    <message>
        <source>Air pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Rain normal to surface</source>
        <translation>Regen normal zur Oberfläche</translation>
    </message>
    <message>
        <source>Rain on horizontal surface</source>
        <translation>Regen auf horizontale Fläche</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Wind velocity</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Global shortwave radiation (normal to surface)</source>
        <translation>Kurzwellige Globalstrahlung (normal zur Oberfläche)</translation>
    </message>
    <message>
        <source>Direct solar radiation (normal to sun)</source>
        <translation>Direkte Sonnenstrahlung (normal zur Sonne)</translation>
    </message>
    <message>
        <source>Diffuse solar radiation on horizontal surface</source>
        <translation>Diffuse Sonnenstrahlung auf horizontale Fläche</translation>
    </message>
    <message>
        <source>Longwave radiation normal to surface</source>
        <translation>Langwellige Strahlung normal zur Oberfläche</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Bewölkungsgrad</translation>
    </message>
    <message>
        <source>Sky temperature</source>
        <translation>Himmelstemperatur</translation>
    </message>
    <message>
        <source>Atmospheric counter radiation</source>
        <translation>Atmosphärische Gegenstrahlung</translation>
    </message>
    <message>
        <source>Ground emission (longwave)</source>
        <translation>Bodenemission (langwellig)</translation>
    </message>
    <message>
        <source>Pressure head (water column height)</source>
        <translation>Druckhöhe (Wassersäule)</translation>
    </message>
    <message>
        <source>Salt solution concentration</source>
        <translation>Salzlösungskonzentration</translation>
    </message>
    <message>
        <source>Water mass flux density</source>
        <translation>Wassermassenstromdichte</translation>
    </message>
    <message>
        <source>Heat flux density</source>
        <translation>Wärmestromdichte</translation>
    </message>
    <message>
        <source>VOC density in gas phase</source>
        <translation>VOC-Dichte in der Gasphase</translation>
    </message>
    <message>
        <source>Water source density</source>
        <translation>Wasserquelldichte</translation>
    </message>
    <message>
        <source>Energy source density</source>
        <translation>Energiequelldichte</translation>
    </message>
    <message>
        <source>VOC source density</source>
        <translation>VOC-Quelldichte</translation>
    </message>
    <message>
        <source>Fluid volume flow</source>
        <translation>Fluidvolumenstrom</translation>
    </message>
    <message>
        <source>Fluid mass flow</source>
        <translation>Fluidmassenstrom</translation>
    </message>
    <message>
        <source>Fluid (air) change rate</source>
        <translation>Fluid- (Luft-)wechselrate</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozentsatz</translation>
    </message>
    <message>
        <source>Heat transfer coefficient</source>
        <translation>Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Velocity</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Constant value</source>
        <translation>Konstanter Wert</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>One sinus wave</source>
        <translation>Eine Sinuswelle</translation>
    </message>
    <message>
        <source>Mean value</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Oscillation period</source>
        <translation>Periodendauer</translation>
    </message>
    <message>
        <source>Phase shift</source>
        <translation>Phasenverschiebung</translation>
    </message>
    <message>
        <source>Two sinus waves</source>
        <translation>Zwei Sinuswellen</translation>
    </message>
    <message>
        <source>Amplitude 1</source>
        <translation>Amplitude 1</translation>
    </message>
    <message>
        <source>Oscillation period 1</source>
        <translation>Periodendauer 1</translation>
    </message>
    <message>
        <source>Phase shift 1</source>
        <translation>Phasenverschiebung 1</translation>
    </message>
    <message>
        <source>Amplitude 2</source>
        <translation>Amplitude 2</translation>
    </message>
    <message>
        <source>Oscillation period 2</source>
        <translation>Periodendauer 2</translation>
    </message>
    <message>
        <source>Phase shift 2</source>
        <translation>Phasenverschiebung 2</translation>
    </message>
    <message>
        <source>Data file</source>
        <translation>Datendatei</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Interpolation method</source>
        <translation>Interpolationsverfahren</translation>
    </message>
    <message>
        <source>Linear</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>No interpolation (steps)</source>
        <translation>Keine Interpolation (Stufen)</translation>
    </message>
    <message>
        <source>After end data</source>
        <translation>Nach Datenende</translation>
    </message>
    <message>
        <source>Extrapolate linear</source>
        <translation>Linear extrapolieren</translation>
    </message>
    <message>
        <source>No extrapolation</source>
        <translation>Keine Extrapolation</translation>
    </message>
    <message>
        <source>Cyclic usage</source>
        <translation>Zyklische Nutzung</translation>
    </message>
    <message>
        <source>Cyclic use</source>
        <translation>Zyklisch genutzt</translation>
    </message>
    <message>
        <source>No cyclic use</source>
        <translation>Nicht zyklisch genutzt</translation>
    </message>
    <message>
        <source>Shifting</source>
        <translation>Verschiebung</translation>
    </message>
    <message>
        <source>Maximum clipping</source>
        <translation>Obere Begrenzung</translation>
    </message>
    <message>
        <source>Minimum clipping</source>
        <translation>Untere Begrenzung</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>&lt;B&gt;%1&lt;/B&gt;</source>
        <translation>&lt;B&gt;%1&lt;/B&gt;</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>RH</translation>
    </message>
    <message>
        <source>pv</source>
        <translation>pv</translation>
    </message>
    <message>
        <source>pa</source>
        <translation>pa</translation>
    </message>
    <message>
        <source>gRN</source>
        <translation>gRN</translation>
    </message>
    <message>
        <source>gRH</source>
        <translation>gRH</translation>
    </message>
    <message>
        <source>Dw</source>
        <translation>Dw</translation>
    </message>
    <message>
        <source>vw</source>
        <translation>vw</translation>
    </message>
    <message>
        <source>GGN</source>
        <translation>GGN</translation>
    </message>
    <message>
        <source>GDrN</source>
        <translation>GDrN</translation>
    </message>
    <message>
        <source>GDiH</source>
        <translation>GDiH</translation>
    </message>
    <message>
        <source>GlN</source>
        <translation>GlN</translation>
    </message>
    <message>
        <source>Tsky</source>
        <translation>Tsky</translation>
    </message>
    <message>
        <source>GlSky</source>
        <translation>GlSky</translation>
    </message>
    <message>
        <source>GlGrnd</source>
        <translation>GlGrnd</translation>
    </message>
    <message>
        <source>hw</source>
        <translation>hw</translation>
    </message>
    <message>
        <source>csalt</source>
        <translation>csalt</translation>
    </message>
    <message>
        <source>gw</source>
        <translation>gw</translation>
    </message>
    <message>
        <source>q</source>
        <translation>q</translation>
    </message>
    <message>
        <source>RhoVOC</source>
        <translation>RhoVOC</translation>
    </message>
    <message>
        <source>Sw</source>
        <translation>Sw</translation>
    </message>
    <message>
        <source>Se</source>
        <translation>Se</translation>
    </message>
    <message>
        <source>SVOC</source>
        <translation>SVOC</translation>
    </message>
    <message>
        <source>Vfluid</source>
        <translation>Vfluid</translation>
    </message>
    <message>
        <source>mFluid</source>
        <translation>mFluid</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>p</source>
        <translation>p</translation>
    </message>
    <message>
        <source>v</source>
        <translation>v</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameInterfaceHelper</name>
    <message>
        <source>%L1 Deg</source>
        <translation>%L1 Grad</translation>
    </message>
    <message>
        <source>No location climate set</source>
        <translation>Kein Standortklima festgelegt</translation>
    </message>
    <message>
        <source>Climate: %1</source>
        <translation>Klima: %1</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientierung</translation>
    </message>
    <message>
        <source>Inclination</source>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Surface properties&lt;/b&gt;</source>
        <translation>&lt;b&gt;Oberflächeneigenschaften&lt;/b&gt;</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Detailed mode %1&lt;/b&gt; - all used boundary conditions will be listed below</source>
        <translation>&lt;b&gt;Detailmodus %1&lt;/b&gt; - alle verwendeten Randbedingungen sind unten aufgeführt</translation>
    </message>
    <message>
        <source>Used boundary conditions</source>
        <translation>Verwendete Randbedingungen</translation>
    </message>
    <message>
        <source>Used climate conditions</source>
        <translation>Verwendete Klimabedingungen</translation>
    </message>
    <message>
        <source>&lt;b&gt;External FMU Interface&lt;/b&gt;</source>
        <translation>&lt;b&gt;Externe FMU-Schnittstelle&lt;/b&gt;</translation>
    </message>
    <message>
        <source>FMU interface type</source>
        <translation>Typ der FMU-Schnittstelle</translation>
    </message>
    <message>
        <source>Hygrothermal</source>
        <translation>Hygrothermisch</translation>
    </message>
    <message>
        <source>Thermal</source>
        <translation>Thermisch</translation>
    </message>
    <message>
        <source>Interface area</source>
        <translation>Fläche der Schnittstelle</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Water flux</source>
        <translation>Wasserstromdichte</translation>
    </message>
    <message>
        <source>Water flux temperature</source>
        <translation>Temperatur des Wasserstroms</translation>
    </message>
    <message>
        <source>&lt;b&gt;FMU default input values&lt;/b&gt;</source>
        <translation>&lt;b&gt;Vorgabewerte der FMU-Eingänge&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Exchange coefficient heat</source>
        <translation>Übergangskoeffizient Wärme</translation>
    </message>
    <message>
        <source>Exchange coefficient vapor</source>
        <translation>Übergangskoeffizient Dampf</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>Unknown moisture load</source>
        <translation>Unbekannte Feuchtelast</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - DIN 4108-3 2001 Downwards, wall, condensation period</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - DIN 4108-3 2001 abwärts, Wand, Tauperiode</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - DIN 4108-3 2001 horizontal and upwards, wall, condensation period</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - DIN 4108-3 2001 horizontal und aufwärts, Wand, Tauperiode</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - DIN 4108-3 2014 and 2018, wall, condensation period</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - DIN 4108-3 2014 und 2018, Wand, Tauperiode</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - User defined data</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - Benutzerdefinierte Werte</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - Adaptive indoor climate model (ISO 15026, WTA 6.2 etc.)</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - Adaptives Innenklimamodell (ISO 15026, WTA 6.2 usw.)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - Adaptive indoor climate model (WTA 6.2-2025)</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - Adaptives Innenklimamodell (WTA 6.2-2025)</translation>
    </message>
    <message>
        <source>Summer cooling</source>
        <translation>Sommerliche Kühlung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - Adaptive indoor climate model (ASHRAE 160 simplified method)</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - Adaptives Innenklimamodell (ASHRAE 160, vereinfachtes Verfahren)</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Indoor temperature follows Table 4-1 and indoor relative humidity follows Table 4-2.</source>
        <translation>Die Innentemperatur folgt Tabelle 4-1, die relative Feuchte innen Tabelle 4-2.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - Adaptive indoor climate model (ASHRAE 160 intermediate method)</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - Adaptives Innenklimamodell (ASHRAE 160, mittleres Verfahren)</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>HVAC Cooling</source>
        <translation>Kühlung durch Klimaanlage</translation>
    </message>
    <message>
        <source>Dehumidification</source>
        <translation>Entfeuchtung</translation>
    </message>
    <message>
        <source>Humidity setpoint</source>
        <translation>Sollwert der Feuchte</translation>
    </message>
    <message>
        <source>Heat transfer coefficient</source>
        <translation>Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <source>Vapor transfer coefficient</source>
        <translation>Dampfübergangskoeffizient</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Indoor&lt;/b&gt; - Settings in case without HVAC system</source>
        <translation>&lt;b&gt;Innenklima&lt;/b&gt; - Einstellungen ohne Klimaanlage</translation>
    </message>
    <message>
        <source>Building volume</source>
        <translation>Gebäudevolumen</translation>
    </message>
    <message>
        <source>Occupancy mode</source>
        <translation>Belegung</translation>
    </message>
    <message>
        <source>Number of bedrooms</source>
        <translation>Anzahl der Schlafzimmer</translation>
    </message>
    <message>
        <source>Moisture load</source>
        <translation>Feuchtelast</translation>
    </message>
    <message>
        <source>Ventilation mode</source>
        <translation>Lüftung</translation>
    </message>
    <message>
        <source>Ventilation user value</source>
        <translation>Benutzerwert der Lüftung</translation>
    </message>
    <message>
        <source>Jetted tub</source>
        <translation>Whirlpool</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Outdoor&lt;/b&gt; - DIN 4108-3 2001, wall, condensation period</source>
        <translation>&lt;b&gt;Außenklima&lt;/b&gt; - DIN 4108-3 2001, Wand, Tauperiode</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Outdoor&lt;/b&gt; - ASHRAE 160</source>
        <translation>&lt;b&gt;Außenklima&lt;/b&gt; - ASHRAE 160</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Outdoor&lt;/b&gt; - User defined values</source>
        <translation>&lt;b&gt;Außenklima&lt;/b&gt; - Benutzerdefinierte Werte</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Wärmeleitung</translation>
    </message>
    <message>
        <source>Exchange coefficient</source>
        <translation>Übergangskoeffizient</translation>
    </message>
    <message>
        <source>Vapor diffusion</source>
        <translation>Dampfdiffusion</translation>
    </message>
    <message>
        <source>sd-value surface coating</source>
        <translation>sd-Wert der Oberflächenbeschichtung</translation>
    </message>
    <message>
        <source>Short-wave solar radiation</source>
        <translation>Kurzwellige Sonnenstrahlung</translation>
    </message>
    <message>
        <source>Absorption coefficient</source>
        <translation>Absorptionskoeffizient</translation>
    </message>
    <message>
        <source>Long-wave radiation</source>
        <translation>Langwellige Strahlung</translation>
    </message>
    <message>
        <source>Emission coefficient</source>
        <translation>Emissionskoeffizient</translation>
    </message>
    <message>
        <source>Wind driven rain</source>
        <translation>Schlagregen</translation>
    </message>
    <message>
        <source>Factors F_E / F_D</source>
        <translation>Faktoren F_E / F_D</translation>
    </message>
    <message>
        <source>Reduction coefficient</source>
        <translation>Abminderungsfaktor</translation>
    </message>
    <message>
        <source>not used</source>
        <translation>nicht verwendet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Ground&lt;/b&gt; - DIN 4108 B2 (depth &gt; 1 m)</source>
        <translation>&lt;b&gt;Erdreich&lt;/b&gt; - DIN 4108 B2 (Tiefe &gt; 1 m)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Ground&lt;/b&gt; - DIN 4108-3 D.2.4 (depth &amp;lt; 1 m)</source>
        <translation>&lt;b&gt;Erdreich&lt;/b&gt; - DIN 4108-3 D.2.4 (Tiefe &amp;lt; 1 m)</translation>
    </message>
    <message>
        <source>Location climate (outdoor temperature)</source>
        <translation>Standortklima (Außentemperatur)</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Ground&lt;/b&gt; - DIN 4108-3 D.2.4 (critical)</source>
        <translation>&lt;b&gt;Erdreich&lt;/b&gt; - DIN 4108-3 D.2.4 (kritisch)</translation>
    </message>
    <message>
        <source>Temperature model</source>
        <translation>Temperaturmodell</translation>
    </message>
    <message>
        <source>Sinus</source>
        <translation>Sinus</translation>
    </message>
    <message>
        <source>Minimum temperature</source>
        <translation>Minimale Temperatur</translation>
    </message>
    <message>
        <source>Maximum temperature</source>
        <translation>Maximale Temperatur</translation>
    </message>
    <message>
        <source>Day of minimum</source>
        <translation>Tag des Minimums</translation>
    </message>
    <message>
        <source>Oscillation period</source>
        <translation>Periodendauer</translation>
    </message>
    <message>
        <source>365 d</source>
        <translation>365 d</translation>
    </message>
    <message>
        <source>&lt;b&gt;Engineering Ground&lt;/b&gt; - WTA 6.2-2025</source>
        <translation>&lt;b&gt;Erdreich&lt;/b&gt; - WTA 6.2-2025</translation>
    </message>
    <message>
        <source>Ground depth</source>
        <translation>Tiefe im Erdreich</translation>
    </message>
    <message>
        <source>Thermal diffusivity</source>
        <translation>Temperaturleitfähigkeit</translation>
    </message>
    <message>
        <source>Phase t_max</source>
        <translation>Phase t_max</translation>
    </message>
    <message>
        <source>Ground relative humidity</source>
        <translation>Relative Feuchte des Erdreichs</translation>
    </message>
    <message>
        <source>&lt;b&gt;Liquid transport to surrounding ground&lt;/b&gt;</source>
        <translation>&lt;b&gt;Flüssigtransport zum umgebenden Erdreich&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Capillary pressure</source>
        <translation>Kapillardruck</translation>
    </message>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatur in °C</translation>
    </message>
    <message>
        <source>Ground (DIN 4108-3 critical)</source>
        <translation>Erdreich (DIN 4108-3 kritisch)</translation>
    </message>
    <message>
        <source>Ground temperature chart not available: error while generating preview.</source>
        <translation>Diagramm der Erdreichtemperatur nicht verfügbar: Fehler beim Erzeugen der Vorschau.</translation>
    </message>
    <message>
        <source>Ground temperature chart not available: no valid location climate file.</source>
        <translation>Diagramm der Erdreichtemperatur nicht verfügbar: keine gültige Standortklimadatei.</translation>
    </message>
    <message>
        <source>Ground temperature chart not available: location climate has no temperature data.</source>
        <translation>Diagramm der Erdreichtemperatur nicht verfügbar: das Standortklima enthält keine Temperaturen.</translation>
    </message>
    <message>
        <source>Ground temperature chart not available: climate generation failed.</source>
        <translation>Diagramm der Erdreichtemperatur nicht verfügbar: das Klima konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Ground temperature chart not available: no generated ground temperature curve found.</source>
        <translation>Diagramm der Erdreichtemperatur nicht verfügbar: keine erzeugte Erdreichtemperatur gefunden.</translation>
    </message>
    <message>
        <source>Ambient air</source>
        <translation>Außenluft</translation>
    </message>
    <message>
        <source>Ground (WTA 6.2-2025)</source>
        <translation>Erdreich (WTA 6.2-2025)</translation>
    </message>
    <message>
        <source>Ground temperature chart not available.</source>
        <translation>Diagramm der Erdreichtemperatur nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>1 °C</source>
        <translation>1 °C</translation>
    </message>
    <message>
        <source>17 °C</source>
        <translation>17 °C</translation>
    </message>
    <message>
        <source>32</source>
        <translation>32</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameAssessmentMoistureAccumulation</name>
    <message>
        <source>No output data</source>
        <translation>Keine Ausgabedaten</translation>
    </message>
    <message>
        <source>%1 a %2 d %3 h</source>
        <translation>%1 a %2 d %3 h</translation>
    </message>
    <message>
        <source>Steady state not reached.</source>
        <translation>Stationärer Zustand nicht erreicht.</translation>
    </message>
    <message>
        <source>The construction is constantly drying</source>
        <translation>Die Konstruktion trocknet ständig aus</translation>
    </message>
    <message>
        <source>Steady state reached after %1 %2.</source>
        <translation>Stationärer Zustand nach %1 %2 erreicht.</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahren</translation>
    </message>
    <message>
        <source>No risk for moisture accumulation.</source>
        <translation>Kein Risiko einer Feuchteakkumulation.</translation>
    </message>
    <message>
        <source>Please finish calculation.</source>
        <translation>Bitte die Berechnung abschließen.</translation>
    </message>
    <message>
        <source>Extend simulation time up to 10 years.</source>
        <translation>Bitte die Simulationszeit auf 10 Jahre verlängern.</translation>
    </message>
    <message>
        <source>Moisture increase over 10 years. There is a risk of moisture accumulation.</source>
        <translation>Feuchtezunahme über 10 Jahre. Es besteht das Risiko einer Feuchteakkumulation.</translation>
    </message>
    <message>
        <source>This is a pure thermal simulation. No moisture related assessments are possible.</source>
        <translation>Dies ist eine rein thermische Simulation. Feuchtebezogene Bewertungen sind nicht möglich.</translation>
    </message>
    <message>
        <source>Moisture accumulation check</source>
        <translation>Prüfung auf Feuchteakkumulation</translation>
    </message>
    <message>
        <source>According to DIN 4108-3 D, a construction is not at risk of further moistening if the moisture content of the whole construction becomes stable over time within 10 years. </source>
        <translation>Nach DIN 4108-3 D besteht für eine Konstruktion kein Risiko einer weiteren Auffeuchtung, wenn der Feuchtegehalt der gesamten Konstruktion innerhalb von 10 Jahren zeitlich stabil ist. </translation>
    </message>
    <message>
        <source>Stable means that the moisture accumulated from one year to the next is less than 1%.</source>
        <translation>Stabil bedeutet, dass die Feuchtezunahme von Jahr zu Jahr kleiner als 1% ist.</translation>
    </message>
    <message>
        <source>&lt;br&gt;In this case a different criterion is used: the accumulation check uses a maximum change rate of %1 %</source>
        <translation>&lt;br&gt;Hier wird ein abweichendes Kriterium verwendet. Die Prüfung verwendet eine maximale Änderungsrate von %1 %</translation>
    </message>
    <message>
        <source>Available time</source>
        <translation>Verfügbarer Zeitraum</translation>
    </message>
    <message>
        <source>Calculation time</source>
        <translation>Berechnungszeit</translation>
    </message>
    <message>
        <source>Calculation finished</source>
        <translation>Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Calculation not finished</source>
        <translation>Berechnung nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Moisture mass in kg/m²</source>
        <translation>Feuchtemasse in kg/m²</translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation>Feuchtegehalt</translation>
    </message>
    <message>
        <source>Please activate it (menu: Reports - Assessment settings) and start simulation (again).</source>
        <translation>Bitte aktivieren (Menü: Berichte - Bewertungseinstellungen) und die Simulation (erneut) starten.</translation>
    </message>
    <message>
        <source>No output data available.</source>
        <translation>Keine Ausgabedaten vorhanden.</translation>
    </message>
    <message>
        <source>Assessment for moisture accumulation is not activated.</source>
        <translation>Die Bewertung der Feuchteakkumulation ist nicht aktiviert.</translation>
    </message>
    <message>
        <source>No data for moisture accumulation check.</source>
        <translation>Keine Daten für die Prüfung der Feuchteakkumulation.</translation>
    </message>
    <message>
        <source>Please start simulation (again).</source>
        <translation>Bitte die Simulation (erneut) starten.</translation>
    </message>
    <message>
        <source>Please check assessment and solver settings and run simulation again.</source>
        <translation>Bitte Bewertungs- und Lösereinstellungen prüfen und die Simulation erneut starten.</translation>
    </message>
    <message>
        <source>Moisture accumulation check from single layers activated but no data available.</source>
        <translation>Prüfung der Feuchteakkumulation aus einzelnen Schichten aktiviert, aber keine Daten vorhanden.</translation>
    </message>
    <message>
        <source>Moisture accumulation check from total construction activated but no data available.</source>
        <translation>Prüfung der Feuchteakkumulation aus der Gesamtkonstruktion aktiviert, aber keine Daten vorhanden.</translation>
    </message>
    <message>
        <source>Moisture content over time for all layers.</source>
        <translation>Feuchtegehalt aller Schichten über die Zeit.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameAssessmentMoistureAccumulation2D</name>
    <message>
        <source>No output data</source>
        <translation>Keine Ausgabedaten</translation>
    </message>
    <message>
        <source>%1 a %2 d %3 h</source>
        <translation>%1 a %2 d %3 h</translation>
    </message>
    <message>
        <source>Steady state not reached.</source>
        <translation>Stationärer Zustand nicht erreicht.</translation>
    </message>
    <message>
        <source>The construction is constantly drying</source>
        <translation>Die Konstruktion trocknet ständig aus</translation>
    </message>
    <message>
        <source>Steady state reached after %1 %2.</source>
        <translation>Stationärer Zustand nach %1 %2 erreicht.</translation>
    </message>
    <message>
        <source>year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahren</translation>
    </message>
    <message>
        <source>No risk for moisture accumulation.</source>
        <translation>Kein Risiko einer Feuchteakkumulation.</translation>
    </message>
    <message>
        <source>Please finish calculation.</source>
        <translation>Bitte die Berechnung abschließen.</translation>
    </message>
    <message>
        <source>Extend simulation time up to 10 years.</source>
        <translation>Bitte die Simulationszeit auf 10 Jahre verlängern.</translation>
    </message>
    <message>
        <source>Moisture increase over 10 years. There is a risk of moisture accumulation.</source>
        <translation>Feuchtezunahme über 10 Jahre. Es besteht das Risiko einer Feuchteakkumulation.</translation>
    </message>
    <message>
        <source>This is a pure thermal simulation. No moisture related assessments are possible.</source>
        <translation>Dies ist eine rein thermische Simulation. Feuchtebezogene Bewertungen sind nicht möglich.</translation>
    </message>
    <message>
        <source>Moisture accumulation check</source>
        <translation>Prüfung auf Feuchteakkumulation</translation>
    </message>
    <message>
        <source>According to DIN 4108-3 D, a construction is not at risk of further moistening if the moisture content of the whole construction becomes stable over time within 10 years. </source>
        <translation>Nach DIN 4108-3 D besteht für eine Konstruktion kein Risiko einer weiteren Auffeuchtung, wenn der Feuchtegehalt der gesamten Konstruktion innerhalb von 10 Jahren zeitlich stabil ist. </translation>
    </message>
    <message>
        <source>Stable means that the moisture accumulated from one year to the next is less than 1%.</source>
        <translation>Stabil bedeutet, dass die Feuchtezunahme von Jahr zu Jahr kleiner als 1% ist.</translation>
    </message>
    <message>
        <source>&lt;br&gt;In this case a different criterion is used: the accumulation check uses a maximum change rate of %1 %</source>
        <translation>&lt;br&gt;Hier wird ein abweichendes Kriterium verwendet. Die Prüfung verwendet eine maximale Änderungsrate von %1 %</translation>
    </message>
    <message>
        <source>Available time</source>
        <translation>Verfügbarer Zeitraum</translation>
    </message>
    <message>
        <source>Calculation time</source>
        <translation>Berechnungszeit</translation>
    </message>
    <message>
        <source>Calculation finished</source>
        <translation>Berechnung abgeschlossen</translation>
    </message>
    <message>
        <source>Calculation not finished</source>
        <translation>Berechnung nicht abgeschlossen</translation>
    </message>
    <message>
        <source>Moisture mass in kg/m</source>
        <translation>Feuchtemasse in kg/m</translation>
    </message>
    <message>
        <source>Moisture content</source>
        <translation>Feuchtegehalt</translation>
    </message>
    <message>
        <source>Please activate it (menu: Reports - Assessment settings) and start simulation (again).</source>
        <translation>Bitte aktivieren (Menü: Berichte - Bewertungseinstellungen) und die Simulation (erneut) starten.</translation>
    </message>
    <message>
        <source>No output data available.</source>
        <translation>Keine Ausgabedaten vorhanden.</translation>
    </message>
    <message>
        <source>Assessment for moisture accumulation is not activated.</source>
        <translation>Die Bewertung der Feuchteakkumulation ist nicht aktiviert.</translation>
    </message>
    <message>
        <source>No data for moisture accumulation check.</source>
        <translation>Keine Daten für die Prüfung der Feuchteakkumulation.</translation>
    </message>
    <message>
        <source>Please start simulation (again).</source>
        <translation>Bitte die Simulation (erneut) starten.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameAssessmentMouldRisk</name>
    <message>
        <source>Check for mould risk at inner surface</source>
        <translation>Prüfung auf Schimmelpilzrisiko an der Innenoberfläche</translation>
    </message>
    <message>
        <source>This is a pure thermal simulation. No moisture related assessments are possible.</source>
        <translation>Dies ist eine rein thermische Simulation. Feuchtebezogene Bewertungen sind nicht möglich.</translation>
    </message>
    <message>
        <source>Mould risk check is disabled in assessment settings.</source>
        <translation>Die Schimmelpilzprüfung ist in den Bewertungseinstellungen ausgeschaltet.</translation>
    </message>
    <message>
        <source>Construction is not one-dimensional. A mould risk assessment is currently not possible.</source>
        <translation>Die Konstruktion ist nicht eindimensional. Eine Bewertung des Schimmelpilzrisikos ist derzeit nicht möglich.</translation>
    </message>
    <message>
        <source>Construction has a non valid interface definition (e.g. both sides outside). A mould risk assessment is currently not possible.</source>
        <translation>Die Konstruktion hat keine gültige Definition der Randbedingungen (z. B. beide Seiten außen). Eine Bewertung des Schimmelpilzrisikos ist derzeit nicht möglich.</translation>
    </message>
    <message>
        <source>According to DIN 4108-3 D, a mould risk assessment can be carried out in 2 steps:</source>
        <translation>Nach DIN 4108-3 D kann eine Bewertung des Schimmelpilzrisikos in 2 Schritten erfolgen:</translation>
    </message>
    <message>
        <source>&lt;ul&gt; &lt;li&gt;check if relative humidity is always below 80% (very far on the safe side).&lt;/li&gt;</source>
        <translation>&lt;ul&gt; &lt;li&gt;Prüfung, ob die relative Feuchte stets unter 80% liegt (sehr weit auf der sicheren Seite).&lt;/li&gt;</translation>
    </message>
    <message>
        <source>&lt;li&gt;use a dynamic model according WTA 6.3.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;</source>
        <translation>&lt;li&gt;Verwendung eines dynamischen Modells nach WTA 6.3.&lt;/li&gt;&lt;/ul&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>The test against the 80% limit is always performed. The other tests can be used if the first test shows a certain mould risk.</source>
        <translation>Die Prüfung der 80%-Grenze wird immer durchgeführt. Die weiteren Prüfungen können verwendet werden, wenn die erste ein gewisses Schimmelpilzrisiko zeigt.</translation>
    </message>
    <message>
        <source>Mould check</source>
        <translation>Schimmelpilzprüfung</translation>
    </message>
    <message>
        <source>Construction sketch with marked area (boundary) for mould check.</source>
        <translation>Konstruktionsskizze mit markiertem Bereich (Oberfläche) für die Schimmelpilzprüfung.</translation>
    </message>
    <message>
        <source>Output data doesn&apos;t exist.</source>
        <translation>Die Ausgabedaten existieren nicht.</translation>
    </message>
    <message>
        <source>Temperature data not valid (no time points).</source>
        <translation>Temperaturdaten ungültig (keine Zeitpunkte).</translation>
    </message>
    <message>
        <source>Relative humidity data not valid (no time points).</source>
        <translation>Daten der relativen Feuchte ungültig (keine Zeitpunkte).</translation>
    </message>
    <message>
        <source>Temperature and relative humidity data not valid (not the same size).</source>
        <translation>Daten von Temperatur und relativer Feuchte ungültig (nicht gleich lang).</translation>
    </message>
    <message>
        <source>Mould check data not valid. </source>
        <translation>Daten der Schimmelpilzprüfung ungültig. </translation>
    </message>
    <message>
        <source>Data not valid.&lt;br&gt;</source>
        <translation>Daten ungültig.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Check for 80% relative humidity according DIN 4108-2</source>
        <translation>Prüfung auf 80% relative Feuchte nach DIN 4108-2</translation>
    </message>
    <message>
        <source>Relative humidity in %</source>
        <translation>Relative Feuchte in %</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Relative humidity at inner surface in the last year</source>
        <translation>Relative Feuchte an der Innenoberfläche im letzten Jahr</translation>
    </message>
    <message>
        <source>At least one value is higher than 80% RH. Mould growth is possible.</source>
        <translation>Mindestens ein Wert liegt über 80% r. F. Schimmelpilzwachstum ist möglich.</translation>
    </message>
    <message>
        <source>No value is higher than 80%. Mould growth is very unlikely.</source>
        <translation>Kein Wert liegt über 80%. Schimmelpilzwachstum ist sehr unwahrscheinlich.</translation>
    </message>
    <message>
        <source>&lt;br&gt;Please note that this test is very much on the safe side. Values above 80% do not mean that mould will grow. In this case, further testing using a dynamic prediction method is required.</source>
        <translation>&lt;br&gt;Bitte beachten: Diese Prüfung liegt sehr weit auf der sicheren Seite. Werte über 80% bedeuten nicht, dass Schimmel wächst. In diesem Fall ist eine weitere Prüfung mit einem dynamischen Prognoseverfahren erforderlich.</translation>
    </message>
    <message>
        <source>Check using Isopleth method according WTA 6.3</source>
        <translation>Prüfung mit dem Isoplethenverfahren nach WTA 6.3</translation>
    </message>
    <message>
        <source>Temperature in C</source>
        <translation>Temperatur in C</translation>
    </message>
    <message>
        <source>Surface data</source>
        <translation>Oberflächendaten</translation>
    </message>
    <message>
        <source>Isopleths for the last year</source>
        <translation>Isoplethen für das letzte Jahr</translation>
    </message>
    <message>
        <source>The isopleth mould check according WTA 6.3 show the following result:&lt;br&gt;</source>
        <translation>Die Schimmelpilzprüfung mit Isoplethen nach WTA 6.3 zeigt folgendes Ergebnis:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Mould growth is possible.</source>
        <translation>Schimmelpilzwachstum ist möglich.</translation>
    </message>
    <message>
        <source>No risk for mould growth.</source>
        <translation>Kein Risiko für Schimmelpilzwachstum.</translation>
    </message>
    <message>
        <source>Check using VTT model according WTA 6.3</source>
        <translation>Prüfung mit dem VTT-Modell nach WTA 6.3</translation>
    </message>
    <message>
        <source>The VTT model is a dynamic mould prediction model. The result is a mould index where each number has the following meaning</source>
        <translation>Das VTT-Modell ist ein dynamisches Modell zur Vorhersage von Schimmelpilzwachstum. Das Ergebnis ist ein Schimmelindex, dessen Stufen folgende Bedeutung haben</translation>
    </message>
    <message>
        <source>&lt;ul&gt; 0 - no growth&lt;br&gt;</source>
        <translation>&lt;ul&gt; 0 - kein Wachstum&lt;br&gt;</translation>
    </message>
    <message>
        <source>1 - microscopically visible, incipient growth&lt;br&gt;</source>
        <translation>1 - mikroskopisch sichtbares, beginnendes Wachstum&lt;br&gt;</translation>
    </message>
    <message>
        <source>2 - microscopically visible growth, formation of hyphae colonies&lt;br&gt;</source>
        <translation>2 - mikroskopisch sichtbares Wachstum, Bildung von Hyphenkolonien&lt;br&gt;</translation>
    </message>
    <message>
        <source>3 - macroscopically visible growth with covering &amp;lt; 10%, Start of spore production&lt;br&gt;</source>
        <translation>3 - makroskopisch sichtbares Wachstum mit Bedeckung &amp;lt; 10%, Beginn der Sporenbildung&lt;br&gt;</translation>
    </message>
    <message>
        <source>4 - macroscopically visible growth with covering &amp;lt; 50%&lt;br&gt;</source>
        <translation>4 - makroskopisch sichtbares Wachstum mit Bedeckung &amp;lt; 50%&lt;br&gt;</translation>
    </message>
    <message>
        <source>5 - visible mycelial covering &amp;gt; 50%&lt;br&gt;</source>
        <translation>5 - sichtbare Myzelbedeckung &amp;gt; 50%&lt;br&gt;</translation>
    </message>
    <message>
        <source>6 - around 100% covering&lt;br&gt;&lt;/ul&gt;</source>
        <translation>6 - etwa 100% Bedeckung&lt;br&gt;&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;br&gt;The lines in the diagram indicate two levels of mould risk:</source>
        <translation>&lt;br&gt;Die Linien im Diagramm kennzeichnen zwei Stufen des Schimmelpilzrisikos:</translation>
    </message>
    <message>
        <source>below yellow - no mould growth possible (green area).</source>
        <translation>unterhalb Gelb - kein Schimmelpilzwachstum möglich (grüner Bereich).</translation>
    </message>
    <message>
        <source>between yellow and red - medium risk for mould growth (yellow area)</source>
        <translation>zwischen Gelb und Rot - mittleres Risiko für Schimmelpilzwachstum (gelber Bereich)</translation>
    </message>
    <message>
        <source>above red - high risk for mould growth (red area)</source>
        <translation>oberhalb Rot - hohes Risiko für Schimmelpilzwachstum (roter Bereich)</translation>
    </message>
    <message>
        <source>VTT mould index</source>
        <translation>VTT-Schimmelindex</translation>
    </message>
    <message>
        <source>Limit yellow</source>
        <translation>Grenze Gelb</translation>
    </message>
    <message>
        <source>Limit red</source>
        <translation>Grenze Rot</translation>
    </message>
    <message>
        <source>VTT mould index in the last year</source>
        <translation>VTT-Schimmelindex im letzten Jahr</translation>
    </message>
    <message>
        <source>Medium risk for mould growth.</source>
        <translation>Mittleres Risiko für Schimmelpilzwachstum.</translation>
    </message>
    <message>
        <source>High risk for mould growth.</source>
        <translation>Hohes Risiko für Schimmelpilzwachstum.</translation>
    </message>
    <message>
        <source>The VTT mould risk assessment show the following result:&lt;br&gt;</source>
        <translation>Die Bewertung des Schimmelpilzrisikos mit dem VTT-Modell zeigt folgendes Ergebnis:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Germination after 1 day</source>
        <translation>Auskeimung nach 1 Tag</translation>
    </message>
    <message>
        <source>Germination after 2 days</source>
        <translation>Auskeimung nach 2 Tagen</translation>
    </message>
    <message>
        <source>Germination after 4 days</source>
        <translation>Auskeimung nach 4 Tagen</translation>
    </message>
    <message>
        <source>Germination after 8 days</source>
        <translation>Auskeimung nach 8 Tagen</translation>
    </message>
    <message>
        <source>Germination after 16 days</source>
        <translation>Auskeimung nach 16 Tagen</translation>
    </message>
    <message>
        <source>Limit for germination</source>
        <translation>Grenze der Auskeimung</translation>
    </message>
</context>
<context>
    <name>HyrDatabaseFileSection</name>
    <message>
        <source>Please save the project first!</source>
        <translation>Bitte speichern Sie zuerst das Projekt!</translation>
    </message>
    <message>
        <source>Select filename</source>
        <translation>Dateiname auswählen</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos;.</source>
        <translation>Verzeichnis &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists already in directory &apos;%2&apos;, overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits im Verzeichnis &apos;%2&apos;, überschreiben?</translation>
    </message>
    <message>
        <source>Cannot remove existing file.</source>
        <translation>Die vorhandene Datei kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot copy file &apos;%1&apos; to target directory &apos;%2&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht in das Zielverzeichnis &apos;%2&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Cannot edit file, file does not exist, yet.</source>
        <translation>Die Datei kann nicht bearbeitet werden, sie existiert noch nicht.</translation>
    </message>
</context>
<context>
    <name>HyrSaltModelOptionsDialog</name>
    <message>
        <source>Salt model options</source>
        <translation>Optionen des Salzmodells</translation>
    </message>
    <message>
        <source>Data base</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Salt data base:</source>
        <translation>Salzdatenbank:</translation>
    </message>
    <message>
        <source>Copies the selected database file to the project directory and references the file with relative file path.</source>
        <translation>Kopiert die gewählte Datenbankdatei in das Projektverzeichnis und referenziert sie mit relativem Dateipfad.</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Reference with file path relative to project file</source>
        <translation>Referenz mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <source>Reference with file path relative to installation directory</source>
        <translation>Referenz mit Dateipfad relativ zum Installationsverzeichnis</translation>
    </message>
    <message>
        <source>Reference with absolute file path</source>
        <translation>Referenz mit absolutem Dateipfad</translation>
    </message>
    <message>
        <source>Salt Species Selection</source>
        <translation>Auswahl der Salzspezies</translation>
    </message>
    <message>
        <source>Update species list</source>
        <translation>Speziesliste aktualisieren</translation>
    </message>
    <message>
        <source>Dissolved Species:</source>
        <translation>Gelöste Spezies:</translation>
    </message>
    <message>
        <source>Crystalline species:</source>
        <translation>Kristalline Spezies:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Species IDs:</source>
        <translation>Spezies-IDs:</translation>
    </message>
    <message>
        <source>Salt data bases (*.sdb);;All files (*.*)</source>
        <translation>Salzdatenbanken (*.sdb);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Invalid file path or data base file not accessible.</source>
        <translation>Ungültiger Dateipfad oder Datenbankdatei nicht zugänglich.</translation>
    </message>
    <message>
        <source>Error reading data base. Original error message:
%1</source>
        <translation>Fehler beim Lesen der Datenbank. Ursprüngliche Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Ion</source>
        <translation>Ion</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Lösung</translation>
    </message>
    <message>
        <source>Salt database contains %1 ions, %2 solutions, and %3 salts.</source>
        <translation>Die Salzdatenbank enthält %1 Ionen, %2 Lösungen und %3 Salze.</translation>
    </message>
    <message>
        <source>You can either select ions or a single solution for the single-salt model, but not both.</source>
        <translation>Für das Einzelsalzmodell können Sie entweder Ionen oder eine einzelne Lösung wählen, aber nicht beides.</translation>
    </message>
    <message>
        <source>You can only select a single salt solution when using the single-salt model.</source>
        <translation>Mit dem Einzelsalzmodell können Sie nur eine einzige Salzlösung wählen.</translation>
    </message>
</context>
<context>
    <name>HyrSimulationModelOptions</name>
    <message>
        <source>Invalid unit &apos;%1&apos; set as time unit for outputs, defaulting to &apos;h&apos;.</source>
        <translation>Ungültige Einheit &apos;%1&apos; als Zeiteinheit der Ausgaben, es wird &apos;h&apos; verwendet.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;The settings on this page control basic properties of the physical model.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Die Einstellungen auf dieser Seite bestimmen grundlegende Eigenschaften des physikalischen Modells.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Energy Balance Equation</source>
        <translation>Energiebilanzgleichung</translation>
    </message>
    <message>
        <source>Enables energy balance equation.</source>
        <translation>Aktiviert die Energiebilanzgleichung.</translation>
    </message>
    <message>
        <source>Default initial temperature:</source>
        <translation>Standard-Anfangstemperatur:</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Use thermal conductivity of dry material (LAMBDA)</source>
        <translation>λ des trockenen Materials (LAMBDA)</translation>
    </message>
    <message>
        <source>Use design value of thermal conductivity (LAMBDA_DESIGN)</source>
        <translation>Bemessungswert von λ (LAMBDA_DESIGN)</translation>
    </message>
    <message>
        <source>Considers the effect of moisture in materials on thermal conductivity and thermal storage capacity. Moisture content is constant and can be defined via initial conditions.</source>
        <translation>Berücksichtigt den Einfluss der Materialfeuchte auf Wärmeleitfähigkeit und Wärmespeicherfähigkeit. Der Feuchtegehalt ist konstant und kann über Anfangsbedingungen festgelegt werden.</translation>
    </message>
    <message>
        <source>Consider moisture content of materials</source>
        <translation>Feuchtegehalt der Materialien berücksichtigen</translation>
    </message>
    <message>
        <source>Default initial relative humidity:</source>
        <translation>Standard-Anfangsluftfeuchte (relativ):</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Moisture Balance Equation</source>
        <translation>Feuchtebilanzgleichung</translation>
    </message>
    <message>
        <source>Enables moisture balance equation.</source>
        <translation>Aktiviert die Feuchtebilanzgleichung.</translation>
    </message>
    <message>
        <source>Use gravity</source>
        <translation>Schwerkraft berücksichtigen</translation>
    </message>
    <message>
        <source>Use Kirchhoff potential for liquid flux calculation</source>
        <translation>Kirchhoff-Potential für Flüssigwasser verwenden</translation>
    </message>
    <message>
        <source>Prevent overfilling</source>
        <translation>Überfüllung verhindern</translation>
    </message>
    <message>
        <source>Use equilibrium ice model</source>
        <translation>Gleichgewichts-Eismodell verwenden</translation>
    </message>
    <message>
        <source>Use strict material function checks</source>
        <translation>Strenge Prüfung der Materialfunktionen</translation>
    </message>
    <message>
        <source>Use upper temperature limit</source>
        <translation>Obere Temperaturgrenze verwenden</translation>
    </message>
    <message>
        <source>Air Mass Balance Equation</source>
        <translation>Luftmassenbilanzgleichung</translation>
    </message>
    <message>
        <source>Enables air mass balance equation/pressure field computation.</source>
        <translation>Aktiviert die Luftmassenbilanzgleichung/Berechnung des Druckfelds.</translation>
    </message>
    <message>
        <source>Salt Balance Equations</source>
        <translation>Salzbilanzgleichungen</translation>
    </message>
    <message>
        <source>Enables salt mass balance equation(s).</source>
        <translation>Aktiviert die Salzmassenbilanzgleichung(en).</translation>
    </message>
    <message>
        <source>Salt Simulation Options...</source>
        <translation>Optionen der Salzsimulation...</translation>
    </message>
    <message>
        <source>Pollutant Balance Equations</source>
        <translation>Schadstoffbilanzgleichungen</translation>
    </message>
    <message>
        <source>Enables VOC/pollutant mass balance equation(s).</source>
        <translation>Aktiviert die VOC-/Schadstoffmassenbilanzgleichung(en).</translation>
    </message>
    <message>
        <source>VOC Simulation Options...</source>
        <translation>Optionen der VOC-Simulation...</translation>
    </message>
    <message>
        <source>Additional Modeling Options</source>
        <translation>Weitere Modellierungsoptionen</translation>
    </message>
    <message>
        <source>If turned on anisotropic transport model calculations are enabled.</source>
        <translation>Wenn eingeschaltet, werden Transportberechnungen mit anisotropem Modell durchgeführt.</translation>
    </message>
    <message>
        <source>Use anisotropic material transport model</source>
        <translation>Anisotropes Materialtransportmodell verwenden</translation>
    </message>
    <message>
        <source>Simulation Time Frame</source>
        <translation>Simulationszeitraum</translation>
    </message>
    <message>
        <source>Start date:</source>
        <translation>Startdatum:</translation>
    </message>
    <message>
        <source>dd.mm.yyyy hh:mm:ss</source>
        <translation>TT.MM.JJJJ hh:mm:ss</translation>
    </message>
    <message>
        <source>End date:</source>
        <translation>Enddatum:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>Output options</source>
        <translation>Ausgabeoptionen</translation>
    </message>
    <message>
        <source>Output time unit:</source>
        <translation>Zeiteinheit der Ausgaben:</translation>
    </message>
    <message>
        <source>Condensate above:</source>
        <translation>Kondensat oberhalb von:</translation>
    </message>
    <message>
        <source>Write binary output files</source>
        <translation>Binäre Ausgabedateien schreiben</translation>
    </message>
    <message>
        <source>Precision in ASCII files:</source>
        <translation>Genauigkeit in ASCII-Dateien:</translation>
    </message>
    <message>
        <source>Use -1 for  default number precision.</source>
        <translation>-1 für die Standard-Zahlengenauigkeit verwenden.</translation>
    </message>
    <message>
        <source>Default initial temperature must be &gt; -100 C.</source>
        <translation>Die Standard-Anfangstemperatur muss &gt; -100 C sein.</translation>
    </message>
    <message>
        <source>Default initial relative humidity must be between 0 and 100 %.</source>
        <translation>Die Standard-Anfangsluftfeuchte muss zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>Relative humidity must be between 0 and 100 %.</source>
        <translation>Die relative Luftfeuchte muss zwischen 0 und 100 % liegen.</translation>
    </message>
    <message>
        <source>Duration of the simulation.</source>
        <translation>Dauer der Simulation.</translation>
    </message>
    <message>
        <source>Balance equation combination changed</source>
        <translation>Kombination der Bilanzgleichungen geändert</translation>
    </message>
    <message>
        <source>Model parameter changed</source>
        <translation>Modellparameter geändert</translation>
    </message>
    <message>
        <source>Model warning</source>
        <translation>Modellwarnung</translation>
    </message>
    <message>
        <source>Do not use the Kirchhoff-potential when ice or salt model is enabled!</source>
        <translation>Verwenden Sie das Kirchhoff-Potential nicht, wenn das Eis- oder Salzmodell aktiviert ist!</translation>
    </message>
    <message>
        <source>Initial temperature changed</source>
        <translation>Anfangstemperatur geändert</translation>
    </message>
    <message>
        <source>Initial relative humidity changed</source>
        <translation>Anfangsluftfeuchte geändert</translation>
    </message>
    <message>
        <source>Thermal transport setting changed</source>
        <translation>Einstellung des Wärmetransports geändert</translation>
    </message>
    <message>
        <source>Simulation start time changed</source>
        <translation>Startzeit der Simulation geändert</translation>
    </message>
    <message>
        <source>Simulation time frame changed</source>
        <translation>Simulationszeitraum geändert</translation>
    </message>
    <message>
        <source>Output format (binary/ASCII) changed.</source>
        <translation>Ausgabeformat (binär/ASCII) geändert.</translation>
    </message>
    <message>
        <source>Output time unit changed.</source>
        <translation>Zeiteinheit der Ausgaben geändert.</translation>
    </message>
    <message>
        <source>Hygroscopic moisture content limit changed.</source>
        <translation>Grenze des hygroskopischen Feuchtegehalts geändert.</translation>
    </message>
    <message>
        <source>Number precision of ASCII output files changed.</source>
        <translation>Zahlengenauigkeit der ASCII-Ausgabedateien geändert.</translation>
    </message>
    <message>
        <source>Salt parameter changed</source>
        <translation>Salzparameter geändert</translation>
    </message>
</context>
<context>
    <name>HyrSimulationView</name>
    <message>
        <source>Run Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>Model Options</source>
        <translation>Modelloptionen</translation>
    </message>
    <message>
        <source>Solver Options</source>
        <translation>Solveroptionen</translation>
    </message>
    <message>
        <source>Performance Options</source>
        <translation>Leistungsoptionen</translation>
    </message>
</context>
<context>
    <name>HyrVOCMaterialMappingDelegate</name>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
</context>
<context>
    <name>HyrVOCModelOptionsDialog</name>
    <message>
        <source>Pollutant/VOC model options</source>
        <translation>Optionen des Schadstoff-/VOC-Modells</translation>
    </message>
    <message>
        <source>Data base</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Pollutant data base:</source>
        <translation>Schadstoffdatenbank:</translation>
    </message>
    <message>
        <source>Copies the selected database file to the project directory and references the file with relative file path.</source>
        <translation>Kopiert die gewählte Datenbankdatei in das Projektverzeichnis und referenziert sie mit relativem Dateipfad.</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Reference with file path relative to project file</source>
        <translation>Referenz mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <source>Reference with file path relative to installation directory</source>
        <translation>Referenz mit Dateipfad relativ zum Installationsverzeichnis</translation>
    </message>
    <message>
        <source>Reference with absolute file path</source>
        <translation>Referenz mit absolutem Dateipfad</translation>
    </message>
    <message>
        <source>VOC/pollutant selection</source>
        <translation>VOC-/Schadstoffauswahl</translation>
    </message>
    <message>
        <source>Update list from database</source>
        <translation>Liste aus Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>VOCs/Pollutants (gaseous components):</source>
        <translation>VOCs/Schadstoffe (gasförmige Komponenten):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Molecular Mass [g/mol]</source>
        <translation>Molare Masse [g/mol]</translation>
    </message>
    <message>
        <source>Liquid density [kg/m3]</source>
        <translation>Flüssigdichte [kg/m3]</translation>
    </message>
    <message>
        <source>Gas constant [J/kgK]</source>
        <translation>Gaskonstante [J/kgK]</translation>
    </message>
    <message>
        <source>Material mapping</source>
        <translation>Materialzuordnung</translation>
    </message>
    <message>
        <source>Material file/reference in current project</source>
        <translation>Materialdatei/-referenz im aktuellen Projekt</translation>
    </message>
    <message>
        <source>Material ID in VOC database</source>
        <translation>Material-ID in der VOC-Datenbank</translation>
    </message>
    <message>
        <source>Partition Coefficient (Km)</source>
        <translation>Verteilungskoeffizient (Km)</translation>
    </message>
    <message>
        <source>Diffusion Coefficient (Dm)</source>
        <translation>Diffusionskoeffizient (Dm)</translation>
    </message>
    <message>
        <source>Select a material parameter set in second column to match the material referenced in the project!</source>
        <translation>Wählen Sie in der zweiten Spalte einen Materialparametersatz passend zum im Projekt referenzierten Material!</translation>
    </message>
    <message>
        <source>VOC/Pollutant data bases (*.vdb);;All files (*.*)</source>
        <translation>VOC-/Schadstoffdatenbanken (*.vdb);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Please select a VOC in the species table to update the mapping table!</source>
        <translation>Bitte wählen Sie ein VOC in der Speziestabelle, um die Zuordnungstabelle zu aktualisieren!</translation>
    </message>
    <message>
        <source>Invalid file path or data base file not accessible.</source>
        <translation>Ungültiger Dateipfad oder Datenbankdatei nicht zugänglich.</translation>
    </message>
    <message>
        <source>Error reading data base. Original error message:
%1</source>
        <translation>Fehler beim Lesen der Datenbank. Ursprüngliche Fehlermeldung:
%1</translation>
    </message>
    <message>
        <source>Database contains %1 VOCs and %2 materials.</source>
        <translation>Die Datenbank enthält %1 VOCs und %2 Materialien.</translation>
    </message>
    <message>
        <source>VOC-tight (no VOC transport and storage)</source>
        <translation>VOC-dicht (kein VOC-Transport und keine Speicherung)</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameContactConditionHelper</name>
    <message>
        <source>&lt;h3&gt;%1 - %2&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;%1 - %2&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Air-Material-Interface</source>
        <translation>Grenzfläche Luft-Material</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Heat exchange coefficient</source>
        <translation>Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <source>Vapor exchange coefficient</source>
        <translation>Dampfübergangskoeffizient</translation>
    </message>
    <message>
        <source>Heat exchange slope</source>
        <translation>Anstieg des Wärmeübergangs</translation>
    </message>
    <message>
        <source>Heat exchange exponent</source>
        <translation>Exponent des Wärmeübergangs</translation>
    </message>
    <message>
        <source>Vapor exchange slope</source>
        <translation>Anstieg des Dampfübergangs</translation>
    </message>
    <message>
        <source>Vapor exchange exponent</source>
        <translation>Exponent des Dampfübergangs</translation>
    </message>
    <message>
        <source>Vapor retarder with constant sd-value</source>
        <translation>Dampfbremse mit konstantem sd-Wert</translation>
    </message>
    <message>
        <source>Material name</source>
        <translation>Materialname</translation>
    </message>
    <message>
        <source>Moisture and direction dependet vapor retarder</source>
        <translation>Feuchte- und richtungsabhängige Dampfbremse</translation>
    </message>
    <message>
        <source>Moisture dependet vapor retarder</source>
        <translation>Feuchteabhängige Dampfbremse</translation>
    </message>
    <message>
        <source>Constant contact resistance</source>
        <translation>Konstanter Kontaktwiderstand</translation>
    </message>
    <message>
        <source>Heat resistance</source>
        <translation>Wärmewiderstand</translation>
    </message>
    <message>
        <source>Vapor resistance</source>
        <translation>Dampfdiffusionswiderstand</translation>
    </message>
    <message>
        <source>Water resistance</source>
        <translation>Flüssigwasserwiderstand</translation>
    </message>
    <message>
        <source>Air resistance</source>
        <translation>Luftströmungswiderstand</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht gesetzt</translation>
    </message>
    <message>
        <source>infinite - no flux</source>
        <translation>unendlich - kein Strom</translation>
    </message>
    <message>
        <source>relative humidity</source>
        <translation>relative Feuchte</translation>
    </message>
    <message>
        <source>sd-value</source>
        <translation>sd-Wert</translation>
    </message>
    <message>
        <source>positive direction</source>
        <translation>positive Richtung</translation>
    </message>
    <message>
        <source>negative direction</source>
        <translation>negative Richtung</translation>
    </message>
    <message>
        <source>Constant exchange coefficient</source>
        <translation>Konstanter Übergangskoeffizient</translation>
    </message>
    <message>
        <source>Flow depending exchange coefficient</source>
        <translation>Strömungsabhängiger Übergangskoeffizient</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameContactCondition1D</name>
    <message>
        <source>Contact conditions</source>
        <translation>Kontaktbedingungen</translation>
    </message>
    <message>
        <source>No contact conditions used.</source>
        <translation>Keine Kontaktbedingungen verwendet.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameContactCondition2D</name>
    <message>
        <source>Contact conditions</source>
        <translation>Kontaktbedingungen</translation>
    </message>
    <message>
        <source>No contact conditions assigned.</source>
        <translation>Keine Kontaktbedingungen zugewiesen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nr.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameInitialConditionHelper</name>
    <message>
        <source>&lt;h3&gt;%1 - Initial condition: %2&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;%1 - Anfangsbedingung: %2&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Initial condition: %1&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Anfangsbedingung: %1&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>Initial temperature</source>
        <translation>Anfangstemperatur</translation>
    </message>
    <message>
        <source>Initial moisture content</source>
        <translation>Anfangsfeuchtegehalt</translation>
    </message>
    <message>
        <source>Initial moisture mass density</source>
        <translation>Anfangsfeuchtemassendichte</translation>
    </message>
    <message>
        <source>Initial moisture mass</source>
        <translation>Anfangsfeuchtemasse</translation>
    </message>
    <message>
        <source>Initial relative humidity</source>
        <translation>Relative Anfangsfeuchte</translation>
    </message>
    <message>
        <source>Initial capillary pressure</source>
        <translation>Anfangskapillardruck</translation>
    </message>
    <message>
        <source>Initial VOC mass density</source>
        <translation>Anfangsmassendichte VOC</translation>
    </message>
    <message>
        <source>Initial solution mass density</source>
        <translation>Anfangsmassendichte der Lösung</translation>
    </message>
    <message>
        <source>Initial solution content</source>
        <translation>Anfangsgehalt der Lösung</translation>
    </message>
    <message>
        <source>Initial salt mass density</source>
        <translation>Anfangsmassendichte Salz</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameInitialCondition1D</name>
    <message>
        <source>Initial conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>Default setting for whole construction</source>
        <translation>Standardeinstellung für die gesamte Konstruktion</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Feuchte</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameInitialCondition2D</name>
    <message>
        <source>Initial conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>No initial conditions assigned.</source>
        <translation>Keine Anfangsbedingungen zugewiesen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nr.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameFieldConditionHelper</name>
    <message>
        <source>&lt;h4&gt;%1 - Field condition (source): %2&lt;/h4&gt;</source>
        <translation>&lt;h4&gt;%1 - Feldbedingung (Quelle): %2&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;h4&gt;Field condition (source): %1&lt;/h4&gt;</source>
        <translation>&lt;h4&gt;Feldbedingung (Quelle): %1&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>&lt;h4&gt;Used climate conditions&lt;/h4&gt;</source>
        <translation>&lt;h4&gt;Verwendete Klimabedingungen&lt;/h4&gt;</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Climate type</source>
        <translation>Klimatyp</translation>
    </message>
    <message>
        <source>Climate name</source>
        <translation>Klimaname</translation>
    </message>
    <message>
        <source>Controlled heat source</source>
        <translation>Geregelte Wärmequelle</translation>
    </message>
    <message>
        <source>Simple heat source</source>
        <translation>Einfache Wärmequelle</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Power density</source>
        <translation>Leistungsdichte</translation>
    </message>
    <message>
        <source>Output name for control</source>
        <translation>Ausgabe für die Regelung</translation>
    </message>
    <message>
        <source>Temperature limit</source>
        <translation>Temperaturgrenze</translation>
    </message>
    <message>
        <source>Control tolerance</source>
        <translation>Regeltoleranz</translation>
    </message>
    <message>
        <source>Simple liquid water source</source>
        <translation>Einfache Flüssigwasserquelle</translation>
    </message>
    <message>
        <source>Liquid water production rate</source>
        <translation>Flüssigwasserproduktionsrate</translation>
    </message>
    <message>
        <source>Minimum moisture content</source>
        <translation>Minimaler Feuchtegehalt</translation>
    </message>
    <message>
        <source>Maximum moisture content</source>
        <translation>Maximaler Feuchtegehalt</translation>
    </message>
    <message>
        <source>Longwave radiation exchange in a cavity</source>
        <translation>Langwelliger Strahlungsaustausch in einem Hohlraum</translation>
    </message>
    <message>
        <source>Emission coefficient left side</source>
        <translation>Emissionsgrad linke Seite</translation>
    </message>
    <message>
        <source>Emission coefficient right side</source>
        <translation>Emissionsgrad rechte Seite</translation>
    </message>
    <message>
        <source>Emission coefficient top side</source>
        <translation>Emissionsgrad obere Seite</translation>
    </message>
    <message>
        <source>Emission coefficient bottom side</source>
        <translation>Emissionsgrad untere Seite</translation>
    </message>
    <message>
        <source>Emission coefficient back side</source>
        <translation>Emissionsgrad Rückseite</translation>
    </message>
    <message>
        <source>Emission coefficient front side</source>
        <translation>Emissionsgrad Vorderseite</translation>
    </message>
    <message>
        <source>Air change in cavity</source>
        <translation>Luftwechsel im Hohlraum</translation>
    </message>
    <message>
        <source>Volume flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Air change rate</source>
        <translation>Luftwechselrate</translation>
    </message>
    <message>
        <source>Inflow temperature</source>
        <translation>Zulufttemperatur</translation>
    </message>
    <message>
        <source>Inflow relative humidity</source>
        <translation>Relative Feuchte der Zuluft</translation>
    </message>
    <message>
        <source>Moisture source due to air leakage (WTA 6.2)</source>
        <translation>Feuchtequelle durch Luftundichtheit (WTA 6.2)</translation>
    </message>
    <message>
        <source>Indoor air temperature</source>
        <translation>Raumlufttemperatur</translation>
    </message>
    <message>
        <source>Indoor air relative humidity</source>
        <translation>Relative Raumluftfeuchte</translation>
    </message>
    <message>
        <source>Otdoor air temperature</source>
        <translation>Außenlufttemperatur</translation>
    </message>
    <message>
        <source>Air permeance of the component</source>
        <translation>Luftdurchlässigkeit des Bauteils</translation>
    </message>
    <message>
        <source>Height of air space</source>
        <translation>Höhe des Luftraums</translation>
    </message>
    <message>
        <source>Overpressure of mechanical ventilation</source>
        <translation>Überdruck der mechanischen Lüftung</translation>
    </message>
    <message>
        <source>Air flow direction</source>
        <translation>Luftströmungsrichtung</translation>
    </message>
    <message>
        <source>Energetic effect of a water flow</source>
        <translation>Energetische Wirkung einer Wasserströmung</translation>
    </message>
    <message>
        <source>Inlet temperature</source>
        <translation>Eintrittstemperatur</translation>
    </message>
    <message>
        <source>Water velocity</source>
        <translation>Wassergeschwindigkeit</translation>
    </message>
    <message>
        <source>Flow direction</source>
        <translation>Strömungsrichtung</translation>
    </message>
    <message>
        <source>Wind driven rain penetration (ISO 15026 E.4)</source>
        <translation>Eindringen von Schlagregen (ISO 15026 E.4)</translation>
    </message>
    <message>
        <source>Connected interface</source>
        <translation>Verbundene Schnittstelle</translation>
    </message>
    <message>
        <source>Fraction of normal rain flow</source>
        <translation>Anteil des normalen Regenstroms</translation>
    </message>
    <message>
        <source>Rain flow direction</source>
        <translation>Regenstromrichtung</translation>
    </message>
    <message>
        <source>Heat exchanger</source>
        <translation>Wärmeübertrager</translation>
    </message>
    <message>
        <source>Supply temperature</source>
        <translation>Vorlauftemperatur</translation>
    </message>
    <message>
        <source>Heat transfer coefficient</source>
        <translation>Wärmeübertragungskoeffizient</translation>
    </message>
    <message>
        <source>Water convection</source>
        <translation>Wasserkonvektion</translation>
    </message>
    <message>
        <source>Damping factor</source>
        <translation>Dämpfungsfaktor</translation>
    </message>
    <message>
        <source>Physical height</source>
        <translation>Physikalische Höhe</translation>
    </message>
    <message>
        <source>Volume absorption</source>
        <translation>Volumenabsorption</translation>
    </message>
    <message>
        <source>Shortwave radiation</source>
        <translation>Kurzwellige Strahlung</translation>
    </message>
    <message>
        <source>Surface reflection</source>
        <translation>Oberflächenreflexion</translation>
    </message>
    <message>
        <source>Extinction</source>
        <translation>Extinktion</translation>
    </message>
    <message>
        <source>Extinction 2</source>
        <translation>Extinktion 2</translation>
    </message>
    <message>
        <source>Band 2 weight</source>
        <translation>Gewicht von Band 2</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>Von rechts nach links</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>Von links nach rechts</translation>
    </message>
    <message>
        <source>Top to bottom</source>
        <translation>Von oben nach unten</translation>
    </message>
    <message>
        <source>Bottom to top</source>
        <translation>Von unten nach oben</translation>
    </message>
    <message>
        <source>Front to back</source>
        <translation>Von vorn nach hinten</translation>
    </message>
    <message>
        <source>Back to front</source>
        <translation>Von hinten nach vorn</translation>
    </message>
    <message>
        <source>x-direction</source>
        <translation>x-Richtung</translation>
    </message>
    <message>
        <source>y-direction</source>
        <translation>y-Richtung</translation>
    </message>
    <message>
        <source>z-direction</source>
        <translation>z-Richtung</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameFieldCondition1D</name>
    <message>
        <source>Field conditions (sources)</source>
        <translation>Feldbedingungen (Quellen)</translation>
    </message>
    <message>
        <source>No field conditions (sources) used.</source>
        <translation>Keine Feldbedingungen (Quellen) verwendet.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameFieldCondition2D</name>
    <message>
        <source>Field conditions (sources)</source>
        <translation>Feldbedingungen (Quellen)</translation>
    </message>
    <message>
        <source>No field conditions assigned.</source>
        <translation>Keine Feldbedingungen zugewiesen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nr.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameAdaptiveWTA2025IndoorClimateHelper</name>
    <message>
        <source>WTA 6.2-2025 adaptive indoor climate model</source>
        <translation>Adaptives Innenklimamodell nach WTA 6.2-2025</translation>
    </message>
    <message>
        <source>Indoor temperature low/high</source>
        <translation>Innentemperatur unten/oben</translation>
    </message>
    <message>
        <source>Ambient T limits for T_i</source>
        <translation>Grenzen der Außentemperatur für T_i</translation>
    </message>
    <message>
        <source>Ambient T limits for moisture</source>
        <translation>Grenzen der Außentemperatur für die Feuchte</translation>
    </message>
    <message>
        <source>Additional moisture low/high</source>
        <translation>Feuchtezuschlag unten/oben</translation>
    </message>
    <message>
        <source>Surface heat transfer coefficient</source>
        <translation>Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <source>Surface vapor transfer coefficient</source>
        <translation>Dampfübergangskoeffizient</translation>
    </message>
    <message>
        <source>T_i(T_e)</source>
        <translation>T_i(T_e)</translation>
    </message>
    <message>
        <source>Piecewise linear with summer cap</source>
        <translation>Stückweise linear mit Sommerbegrenzung</translation>
    </message>
    <message>
        <source>Piecewise linear, no summer cap</source>
        <translation>Stückweise linear, ohne Sommerbegrenzung</translation>
    </message>
    <message>
        <source>m(T_e)</source>
        <translation>m(T_e)</translation>
    </message>
    <message>
        <source>Piecewise linear</source>
        <translation>Stückweise linear</translation>
    </message>
    <message>
        <source>Summer cooling</source>
        <translation>Sommerkühlung</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>eingeschaltet</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>T&lt;sub&gt;i&lt;/sub&gt; in °C</source>
        <translation>T&lt;sub&gt;i&lt;/sub&gt; in °C</translation>
    </message>
    <message>
        <source>m in g/m&lt;sup&gt;3&lt;/sup&gt;</source>
        <translation>m in g/m&lt;sup&gt;3&lt;/sup&gt;</translation>
    </message>
    <message>
        <source>Ambient temperature in °C</source>
        <translation>Außentemperatur in °C</translation>
    </message>
    <message>
        <source>&amp;phi;&lt;sub&gt;i&lt;/sub&gt; in %</source>
        <translation>&amp;phi;&lt;sub&gt;i&lt;/sub&gt; in %</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameAdaptiveWTAIndoorClimateHelper</name>
    <message>
        <source>ISO 15026 / WTA adaptive indoor climate model</source>
        <translation>Adaptives Innenklimamodell nach ISO 15026 / WTA</translation>
    </message>
    <message>
        <source>Low moisture load</source>
        <translation>Geringe Feuchtelast</translation>
    </message>
    <message>
        <source>Normal moisture load</source>
        <translation>Normale Feuchtelast</translation>
    </message>
    <message>
        <source>Normal moisture load +5%RH (assessment)</source>
        <translation>Normale Feuchtelast +5%RH (Nachweis)</translation>
    </message>
    <message>
        <source>High moisture load</source>
        <translation>Hohe Feuchtelast</translation>
    </message>
    <message>
        <source>Userd defined moisture load</source>
        <translation>Benutzerdefinierte Feuchtelast</translation>
    </message>
    <message>
        <source>Upper temperature</source>
        <translation>Obere Temperatur</translation>
    </message>
    <message>
        <source>Lower temperature</source>
        <translation>Untere Temperatur</translation>
    </message>
    <message>
        <source>Upper relative humidity</source>
        <translation>Obere relative Feuchte</translation>
    </message>
    <message>
        <source>Lower relative humidity</source>
        <translation>Untere relative Feuchte</translation>
    </message>
    <message>
        <source>Surface heat transfer coefficient</source>
        <translation>Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <source>Surface vapor transfer coefficient</source>
        <translation>Dampfübergangskoeffizient</translation>
    </message>
    <message>
        <source>T&lt;sub&gt;i&lt;/sub&gt; in °C</source>
        <translation>T&lt;sub&gt;i&lt;/sub&gt; in °C</translation>
    </message>
    <message>
        <source>&amp;phi;&lt;sub&gt;i&lt;/sub&gt; in %</source>
        <translation>&amp;phi;&lt;sub&gt;i&lt;/sub&gt; in %</translation>
    </message>
    <message>
        <source>Ambient temperature in °C</source>
        <translation>Außentemperatur in °C</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameClimateAdditional</name>
    <message>
        <source>Location (outdoor) climate additional information</source>
        <translation>Zusätzliche Angaben zum Standort- (Außen-)klima</translation>
    </message>
    <message>
        <source>No location set.</source>
        <translation>Kein Standort festgelegt.</translation>
    </message>
    <message>
        <source>Rain an wind data</source>
        <translation>Regen- und Winddaten</translation>
    </message>
    <message>
        <source>Total rain in mm/a</source>
        <translation>Regensumme in mm/a</translation>
    </message>
    <message>
        <source>Mean wind speed in m/s</source>
        <translation>Mittlere Windgeschwindigkeit in m/s</translation>
    </message>
    <message>
        <source>Total (horizontal rain)</source>
        <translation>Gesamt (horizontaler Regen)</translation>
    </message>
    <message>
        <source>North wall</source>
        <translation>Nordwand</translation>
    </message>
    <message>
        <source>East wall</source>
        <translation>Ostwand</translation>
    </message>
    <message>
        <source>South wall</source>
        <translation>Südwand</translation>
    </message>
    <message>
        <source>West wall</source>
        <translation>Westwand</translation>
    </message>
    <message>
        <source>Global solar radiation in W/m2</source>
        <translation>Globalstrahlung in W/m2</translation>
    </message>
    <message>
        <source>Global solar radiation on a horizontal surface</source>
        <translation>Globalstrahlung auf eine horizontale Fläche</translation>
    </message>
    <message>
        <source>Global radiation</source>
        <translation>Globalstrahlung</translation>
    </message>
    <message>
        <source>Global radiation South</source>
        <translation>Globalstrahlung Süd</translation>
    </message>
    <message>
        <source>Global radiation West</source>
        <translation>Globalstrahlung West</translation>
    </message>
    <message>
        <source>Global radiation to walls facing south (left chart) and west (right chart).</source>
        <translation>Globalstrahlung auf nach Süden (linkes Diagramm) und nach Westen (rechtes Diagramm) ausgerichtete Wände.</translation>
    </message>
    <message>
        <source>Error while reading location data</source>
        <translation>Fehler beim Lesen der Standortdaten</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameClimateCharts</name>
    <message>
        <source>Air temperature</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatur in °C</translation>
    </message>
    <message>
        <source>Air relative humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>Relative humidity in %</source>
        <translation>Relative Feuchte in %</translation>
    </message>
    <message>
        <source>Direct solar radiation normal to sun</source>
        <translation>Direkte Sonnenstrahlung senkrecht zur Sonne</translation>
    </message>
    <message>
        <source>Direct solar radiation in W/m2</source>
        <translation>Direkte Sonnenstrahlung in W/m2</translation>
    </message>
    <message>
        <source>Direct radiation</source>
        <translation>Direktstrahlung</translation>
    </message>
    <message>
        <source>Diffuse solar radiation on a horizontal surface</source>
        <translation>Diffuse Sonnenstrahlung auf eine horizontale Fläche</translation>
    </message>
    <message>
        <source>Diffuse solar radiation in W/m2</source>
        <translation>Diffuse Sonnenstrahlung in W/m2</translation>
    </message>
    <message>
        <source>Diffuse radiation</source>
        <translation>Diffusstrahlung</translation>
    </message>
    <message>
        <source>Wind speed</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Wind speed in m/s%</source>
        <translation>Windgeschwindigkeit in m/s%</translation>
    </message>
    <message>
        <source>Wind direction</source>
        <translation>Windrichtung</translation>
    </message>
    <message>
        <source>Wind direction in Deg</source>
        <translation>Windrichtung in Grad</translation>
    </message>
    <message>
        <source>Rain flow on a horizontal surface</source>
        <translation>Regen auf eine horizontale Fläche</translation>
    </message>
    <message>
        <source>Rain flow in mm/h</source>
        <translation>Regen in mm/h</translation>
    </message>
    <message>
        <source>Rain on a horizontal surface</source>
        <translation>Regen auf eine horizontale Fläche</translation>
    </message>
    <message>
        <source>Air pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Air pressure in hPa</source>
        <translation>Luftdruck in hPa</translation>
    </message>
    <message>
        <source>Location (outdoor) climate data</source>
        <translation>Daten des Standort- (Außen-)klimas</translation>
    </message>
    <message>
        <source>No location set.</source>
        <translation>Kein Standort festgelegt.</translation>
    </message>
    <message>
        <source>Error while reading location data</source>
        <translation>Fehler beim Lesen der Standortdaten</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameClimateDescription</name>
    <message>
        <source>Location (outdoor) climate description</source>
        <translation>Beschreibung des Standort- (Außen-)klimas</translation>
    </message>
    <message>
        <source>No location set.</source>
        <translation>Kein Standort festgelegt.</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>WMO Code</source>
        <translation>WMO-Code</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Mean temperature</source>
        <translation>Mittlere Temperatur</translation>
    </message>
    <message>
        <source>Rain load</source>
        <translation>Regenmenge</translation>
    </message>
    <message>
        <source>Error while reading location data</source>
        <translation>Fehler beim Lesen der Standortdaten</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameInterfacesAndClimate</name>
    <message>
        <source>Interfaces and Climate</source>
        <translation>Randbedingungen und Klima</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>Interface on %1 side</source>
        <translation>Randbedingung auf der Seite %1</translation>
    </message>
    <message>
        <source>Location (outdoor) climate</source>
        <translation>Standort- (Außen-)klima</translation>
    </message>
    <message>
        <source>No location set.</source>
        <translation>Kein Standort festgelegt.</translation>
    </message>
    <message>
        <source>Temperature in °C</source>
        <translation>Temperatur in °C</translation>
    </message>
    <message>
        <source>Air temperature</source>
        <translation>Lufttemperatur</translation>
    </message>
    <message>
        <source>Relative humidity in %</source>
        <translation>Relative Feuchte in %</translation>
    </message>
    <message>
        <source>Air relative humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>Solar radiation in W/m2</source>
        <translation>Sonnenstrahlung in W/m2</translation>
    </message>
    <message>
        <source>Direct radiation</source>
        <translation>Direktstrahlung</translation>
    </message>
    <message>
        <source>Diffuse radiation</source>
        <translation>Diffusstrahlung</translation>
    </message>
    <message>
        <source>Total rain in mm/a</source>
        <translation>Regensumme in mm/a</translation>
    </message>
    <message>
        <source>Mean wind speed in m/s</source>
        <translation>Mittlere Windgeschwindigkeit in m/s</translation>
    </message>
    <message>
        <source>Total (horizontal rain)</source>
        <translation>Gesamt (horizontaler Regen)</translation>
    </message>
    <message>
        <source>North wall</source>
        <translation>Nordwand</translation>
    </message>
    <message>
        <source>East wall</source>
        <translation>Ostwand</translation>
    </message>
    <message>
        <source>South wall</source>
        <translation>Südwand</translation>
    </message>
    <message>
        <source>West wall</source>
        <translation>Westwand</translation>
    </message>
    <message>
        <source>Cannot read climate data:</source>
        <translation>Klimadaten können nicht gelesen werden:</translation>
    </message>
</context>
<context>
    <name>HyrMaterialListWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Import material</source>
        <translation>Material importieren</translation>
    </message>
    <message>
        <source>Imports a material from the material database.</source>
        <translation>Importiert ein Material aus der Materialdatenbank.</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Adds/imports a new material</source>
        <translation>Fügt ein neues Material hinzu bzw. importiert es</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edits material reference</source>
        <translation>Bearbeitet die Materialzuordnung</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Create a copy of the currently selected definition.</source>
        <translation>Erstellt eine Kopie der aktuell ausgewählten Definition.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuweisen</translation>
    </message>
    <message>
        <source>Assigns definition to construction grid</source>
        <translation>Weist die Definition dem Konstruktionsgitter zu</translation>
    </message>
    <message>
        <source>Replace material...</source>
        <translation>Material ersetzen...</translation>
    </message>
    <message>
        <source>Export material list to clipboard</source>
        <translation>Materialliste in die Zwischenablage exportieren</translation>
    </message>
    <message>
        <source>Exports a list of project materials with basic parameters to clipboard</source>
        <translation>Exportiert eine Liste der Projektmaterialien mit Grundparametern in die Zwischenablage</translation>
    </message>
    <message>
        <source>Simplify assignments</source>
        <translation>Zuweisungen vereinfachen</translation>
    </message>
    <message>
        <source>Show/hide assignment list window</source>
        <translation>Zuweisungsliste ein-/ausblenden</translation>
    </message>
    <message>
        <source>Shows/hides the windows with the list of assignments.</source>
        <translation>Blendet das Fenster mit der Liste der Zuweisungen ein oder aus.</translation>
    </message>
    <message>
        <source>Simplifies overlapping material assignments for 1D and 2D projects while keeping the editable grid.</source>
        <translation>Vereinfacht überlappende Materialzuweisungen in 1D- und 2D-Projekten und behält das bearbeitbare Gitter bei.</translation>
    </message>
    <message>
        <source>Disabled for 3D projects. The material editor works on the original 1D/2D assignment grid only.</source>
        <translation>Für 3D-Projekte deaktiviert. Der Materialeditor arbeitet nur auf dem ursprünglichen 1D/2D-Zuweisungsgitter.</translation>
    </message>
    <message>
        <source>Project check contains an error.</source>
        <translation>Die Projektprüfung enthält einen Fehler.</translation>
    </message>
    <message>
        <source>Project check contains a potential problem.</source>
        <translation>Die Projektprüfung enthält ein mögliches Problem.</translation>
    </message>
    <message>
        <source>Material is obsolete and has been removed without replacement.</source>
        <translation>Das Material ist veraltet und wurde ersatzlos entfernt.</translation>
    </message>
    <message>
        <source>Material is obsolete and can be replaced by material ID %1.</source>
        <translation>Das Material ist veraltet und kann durch das Material mit der ID %1 ersetzt werden.</translation>
    </message>
    <message>
        <source>Material is obsolete.</source>
        <translation>Das Material ist veraltet.</translation>
    </message>
    <message>
        <source>New material reference</source>
        <translation>Neue Materialzuordnung</translation>
    </message>
    <message>
        <source>Error reading material file</source>
        <translation>Fehler beim Lesen der Materialdatei</translation>
    </message>
    <message>
        <source>There were errors reading the material file, see application log file.</source>
        <translation>Beim Lesen der Materialdatei sind Fehler aufgetreten, siehe Protokolldatei der Anwendung.</translation>
    </message>
    <message>
        <source>Assigning material &apos;%1&apos;</source>
        <translation>Material &apos;%1&apos; zuweisen</translation>
    </message>
    <message>
        <source>Select material</source>
        <translation>Material auswählen</translation>
    </message>
    <message>
        <source>First import another material into the material list!</source>
        <translation>Importieren Sie zuerst ein weiteres Material in die Materialliste!</translation>
    </message>
    <message>
        <source>Assigned material &apos;%1&apos; instead of &apos;%2&apos;</source>
        <translation>Material &apos;%1&apos; statt &apos;%2&apos; zugewiesen</translation>
    </message>
    <message>
        <source>Simplified material assignments</source>
        <translation>Materialzuweisungen vereinfacht</translation>
    </message>
    <message>
        <source>Material information send to clipboard.</source>
        <translation>Materialinformationen wurden in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>ID name: %1</source>
        <translation>ID-Name: %1</translation>
    </message>
</context>
<context>
    <name>HyrMaterialReferenceEditDialog</name>
    <message>
        <source>Material reference</source>
        <translation>Materialzuordnung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Show the properties of the selected material.</source>
        <translation>Zeigt die Eigenschaften des ausgewählten Materials.</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Select color for using in construction view.</source>
        <translation>Farbe für die Konstruktionsansicht auswählen.</translation>
    </message>
    <message>
        <source>Open in text editor...</source>
        <translation>Im Texteditor öffnen...</translation>
    </message>
    <message>
        <source>Open a text editor with the selected material file</source>
        <translation>Öffnet die ausgewählte Materialdatei in einem Texteditor</translation>
    </message>
    <message>
        <source>Material data file:</source>
        <translation>Materialdatei:</translation>
    </message>
    <message>
        <source>Import into project directory</source>
        <translation>In das Projektverzeichnis importieren</translation>
    </message>
    <message>
        <source>Copies the selected material file to the local materials directory relative to the project file and references the file with relative file path.</source>
        <translation>Kopiert die ausgewählte Materialdatei in das lokale Materialverzeichnis neben der Projektdatei und referenziert sie mit relativem Dateipfad.</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Duplicate material file...</source>
        <translation>Materialdatei duplizieren...</translation>
    </message>
    <message>
        <source>Reference with file path relative to project file</source>
        <translation>Referenz mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansehen</translation>
    </message>
    <message>
        <source>Reference with file path relative to material database directory</source>
        <translation>Referenz mit Dateipfad relativ zum Verzeichnis der Materialdatenbank</translation>
    </message>
    <message>
        <source>Reference with file path relative to user material database</source>
        <translation>Referenz mit Dateipfad relativ zur Benutzer-Materialdatenbank</translation>
    </message>
    <message>
        <source>Reference with absolute file path</source>
        <translation>Referenz mit absolutem Dateipfad</translation>
    </message>
    <message>
        <source>Material files (*.m6);;All files (*.*)</source>
        <translation>Materialdateien (*.m6);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Select a material file. No import will be performed.</source>
        <translation>Materialdatei auswählen. Es wird nichts importiert.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte geben Sie einen ID-Namen ein!</translation>
    </message>
    <message>
        <source>A material reference with ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Eine Materialzuordnung mit dem ID-Namen &apos;%1&apos; existiert bereits. Bitte wählen Sie einen anderen ID-Namen!</translation>
    </message>
    <message>
        <source>Material file &apos;%1&apos; does not exist. Please select a valid material file!</source>
        <translation>Die Materialdatei &apos;%1&apos; existiert nicht. Bitte wählen Sie eine gültige Materialdatei!</translation>
    </message>
    <message>
        <source>Base parameter</source>
        <translation>Grundparameter</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Missing project file</source>
        <translation>Projektdatei fehlt</translation>
    </message>
    <message>
        <source>Please save the project first!</source>
        <translation>Bitte speichern Sie zuerst das Projekt!</translation>
    </message>
    <message>
        <source>Referenced file &apos;%1&apos; does not exist.</source>
        <translation>Die referenzierte Datei &apos;%1&apos; existiert nicht.</translation>
    </message>
    <message>
        <source>Material file name (within project&apos;s material directory):</source>
        <translation>Name der Materialdatei (im Materialverzeichnis des Projekts):</translation>
    </message>
    <message>
        <source>Material file &apos;%1&apos; exists already, overwrite?</source>
        <translation>Die Materialdatei &apos;%1&apos; existiert bereits, überschreiben?</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Source and target file are the same.</source>
        <translation>Quell- und Zieldatei sind identisch.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists already, overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits, überschreiben?</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos;.</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Cannot copy file &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht nach &apos;%2&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Convert material</source>
        <translation>Material konvertieren</translation>
    </message>
    <message>
        <source>Convert material file to m6-format?</source>
        <translation>Materialdatei in das m6-Format konvertieren?</translation>
    </message>
    <message>
        <source>Error reading material in .mat format (see logfile for details).</source>
        <translation>Fehler beim Lesen des Materials im .mat-Format (Einzelheiten in der Protokolldatei).</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Cannot edit file, file does not exist, yet.</source>
        <translation>Die Datei kann nicht bearbeitet werden, sie existiert noch nicht.</translation>
    </message>
    <message>
        <source>Error reading material file</source>
        <translation>Fehler beim Lesen der Materialdatei</translation>
    </message>
    <message>
        <source>Cannot open material file &apos;%1&apos;.</source>
        <translation>Die Materialdatei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>There were errors reading the material file, see application log file.</source>
        <translation>Beim Lesen der Materialdatei sind Fehler aufgetreten, siehe Protokolldatei der Anwendung.</translation>
    </message>
    <message>
        <source>Import material</source>
        <translation>Material importieren</translation>
    </message>
    <message>
        <source>The material is located in the built-in material database. Would you like to create a copy and edit the duplicated material instead?</source>
        <translation>Das Material liegt in der mitgelieferten Materialdatenbank. Möchten Sie eine Kopie anlegen und stattdessen das duplizierte Material bearbeiten?</translation>
    </message>
</context>
<context>
    <name>HyrMaterialSelectSavePathDialog</name>
    <message>
        <source>Select storage location for new material database file</source>
        <translation>Speicherort für die neue Materialdatei auswählen</translation>
    </message>
    <message>
        <source>Where should the new material file be placed?</source>
        <translation>Wo soll die neue Materialdatei abgelegt werden?</translation>
    </message>
    <message>
        <source>Directory of current project</source>
        <translation>Verzeichnis des aktuellen Projekts</translation>
    </message>
    <message>
        <source>Save inside &apos;materials&apos; sub-directory of current project</source>
        <translation>Im Unterverzeichnis &apos;materials&apos; des aktuellen Projekts speichern</translation>
    </message>
    <message>
        <source>User material database</source>
        <translation>Benutzer-Materialdatenbank</translation>
    </message>
    <message>
        <source>Somewhere else (absolute file path)</source>
        <translation>An anderer Stelle (absoluter Dateipfad)</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>File path:</source>
        <translation>Dateipfad:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Material files (*.m6)</source>
        <translation>Materialdateien (*.m6)</translation>
    </message>
</context>
<context>
    <name>HyrSimulationPerformanceOptions</name>
    <message>
        <source>Solver parameter &apos;%1&apos; is stored in unit &apos;%2&apos;, which does not convert to &apos;---&apos;; its stored value %3 is shown.</source>
        <translation>Der Solverparameter &apos;%1&apos; ist in der Einheit &apos;%2&apos; gespeichert, die sich nicht in &apos;---&apos; umrechnen lässt; sein gespeicherter Wert %3 wird angezeigt.</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;The options in this page only have an impact on simulation performance, not on results.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Die Einstellungen dieser Seite wirken sich nur auf die Rechengeschwindigkeit aus, nicht auf die Ergebnisse.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Integrator:</source>
        <translation>Integrator:</translation>
    </message>
    <message>
        <source>Maximum Method Order (1-5):</source>
        <translation>Maximale Verfahrensordnung (1-5):</translation>
    </message>
    <message>
        <source>Non-linear Iteration Convergence Coefficient:</source>
        <translation>Konvergenzkoeffizient (nichtlinear):</translation>
    </message>
    <message>
        <source>Enable BDF Stability Limit Detection</source>
        <translation>BDF-Stabilitätsgrenzenerkennung aktivieren</translation>
    </message>
    <message>
        <source>Enable integrator stability heuristic</source>
        <translation>Stabilitätsheuristik des Integrators aktivieren</translation>
    </message>
    <message>
        <source>Linear Equation System Solver:</source>
        <translation>Löser für lineare Gleichungssysteme:</translation>
    </message>
    <message>
        <source>Maximum Dimension for Krylov Subspace:</source>
        <translation>Maximale Dimension des Krylov-Unterraums:</translation>
    </message>
    <message>
        <source>Linear Iteration Convergence Coefficient:</source>
        <translation>Konvergenzkoeffizient (linear):</translation>
    </message>
    <message>
        <source>Preconditioner:</source>
        <translation>Vorkonditionierer:</translation>
    </message>
    <message>
        <source>System band width (band preconditioner):</source>
        <translation>Bandbreite (Band-Vorkonditionierer):</translation>
    </message>
    <message>
        <source>Level of fill-in (ILU):</source>
        <translation>Auffüllgrad (ILU):</translation>
    </message>
    <message>
        <source>Initial time step:</source>
        <translation>Anfangszeitschritt:</translation>
    </message>
    <message>
        <source>Time step size limit (model consistency):</source>
        <translation>Grenze der Zeitschrittweite (Modellkonsistenz):</translation>
    </message>
    <message>
        <source>auto</source>
        <comment>as in automatic</comment>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>Solver parameter changed</source>
        <translation>Solverparameter geändert</translation>
    </message>
</context>
<context>
    <name>HyrSimulationRunRequestDialog</name>
    <message>
        <source>Start Solver</source>
        <translation>Solver starten</translation>
    </message>
    <message>
        <source>For this project exist already some output files.</source>
        <translation>Für dieses Projekt gibt es bereits Ausgabedateien.</translation>
    </message>
    <message>
        <source>Restart simulation from begin, overwriting existing files.</source>
        <translation>Simulation von vorn beginnen und vorhandene Dateien überschreiben.</translation>
    </message>
    <message>
        <source>Clear result directory before starting simulation</source>
        <translation>Ergebnisverzeichnis vor dem Start der Simulation leeren</translation>
    </message>
    <message>
        <source>Continue simulation from last output time point.</source>
        <translation>Simulation ab dem letzten Ausgabezeitpunkt fortsetzen.</translation>
    </message>
</context>
<context>
    <name>HyrSimulationSolverOptions</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;The options and settings on this page determine accuracy of the calculation and thus also the performance.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Die Einstellungen dieser Seite bestimmen die Genauigkeit der Berechnung und damit auch die Rechengeschwindigkeit.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Relative Tolerance:</source>
        <translation>Relative Toleranz:</translation>
    </message>
    <message>
        <source>Absolute tolerances</source>
        <translation>Absolute Toleranzen</translation>
    </message>
    <message>
        <source>Energy Balance Equation:</source>
        <translation>Energiebilanzgleichung:</translation>
    </message>
    <message>
        <source>Moisture Mass Balance Equation:</source>
        <translation>Feuchtemassenbilanzgleichung:</translation>
    </message>
    <message>
        <source>Air Mass Balance Equation:</source>
        <translation>Luftmassenbilanzgleichung:</translation>
    </message>
    <message>
        <source>Salt Mass Balance Equations:</source>
        <translation>Salzmassenbilanzgleichungen:</translation>
    </message>
    <message>
        <source>Pollutant Mass Balance Equations:</source>
        <translation>Schadstoffmassenbilanzgleichungen:</translation>
    </message>
    <message>
        <source>Maximum time step size:</source>
        <translation>Maximale Zeitschrittweite:</translation>
    </message>
    <message>
        <source>Solver parameter changed</source>
        <translation>Solverparameter geändert</translation>
    </message>
    <message>
        <source>Maximum permitted time step for integration.</source>
        <translation>Größter zulässiger Zeitschritt der Integration.</translation>
    </message>
</context>
<context>
    <name>HyrSimulationStartWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Start Simulation</source>
        <translation>Simulation starten</translation>
    </message>
    <message>
        <source>Modern solver (graphical interface)</source>
        <translation>Moderner Solver (grafische Oberfläche)</translation>
    </message>
    <message>
        <source>Classical console solver</source>
        <translation>Klassischer Konsolen-Solver</translation>
    </message>
    <message>
        <source>Solver message detail:</source>
        <translation>Detailgrad der Solvermeldungen:</translation>
    </message>
    <message>
        <source>Disable periodic headers</source>
        <translation>Periodische Kopfzeilen abschalten</translation>
    </message>
    <message>
        <source>Write statistics for each internal solver step</source>
        <translation>Statistik für jeden internen Solverschritt schreiben</translation>
    </message>
    <message>
        <source>Disable periodic restart file writing (may improve performance)</source>
        <translation>Restart-Datei nicht periodisch schreiben (schneller)</translation>
    </message>
    <message>
        <source>Write restart file period in s</source>
        <translation>Intervall der Restart-Datei in s</translation>
    </message>
    <message>
        <source>Number of parallel threads:</source>
        <translation>Anzahl paralleler Threads:</translation>
    </message>
    <message>
        <source>Command line:</source>
        <translation>Kommandozeile:</translation>
    </message>
    <message>
        <source>Start simulation:</source>
        <translation>Simulation starten:</translation>
    </message>
    <message>
        <source>Test simulation setup</source>
        <translation>Einstellungen testen</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Show log file...</source>
        <translation>Logdatei...</translation>
    </message>
    <message>
        <source>Remote Solver Server</source>
        <translation>Entfernter Solver-Server</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimal</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detailliert</translation>
    </message>
    <message>
        <source>Very Detailed</source>
        <translation>Sehr detailliert</translation>
    </message>
    <message>
        <source>Number of parallel threads, should be less or equal to the number of physical CPU cores.</source>
        <translation>Anzahl paralleler Threads; sollte höchstens der Zahl der physischen Prozessorkerne entsprechen.</translation>
    </message>
    <message>
        <source>auto (using OMP_NUM_THREADS if set)</source>
        <comment>as in automatic</comment>
        <translation>automatisch (OMP_NUM_THREADS)</translation>
    </message>
    <message>
        <source>Time period in s for writing restart file. 0 s means writing for each output step.</source>
        <translation>Zeitintervall in s für das Schreiben der Restart-Datei. 0 s bedeutet: bei jedem Ausgabeschritt.</translation>
    </message>
    <message>
        <source>Solver error</source>
        <translation>Solverfehler</translation>
    </message>
    <message>
        <source>Cannot find solver executable &apos;%1&apos;.</source>
        <translation>Das Solverprogramm &apos;%1&apos; wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>There is already a file with the name of the output directory to be created &apos;%1&apos;. Please remove this file or save the project with a new name!</source>
        <translation>Es gibt bereits eine Datei mit dem Namen des anzulegenden Ausgabeverzeichnisses &apos;%1&apos;. Bitte entfernen Sie diese Datei oder speichern Sie das Projekt unter einem neuen Namen!</translation>
    </message>
    <message>
        <source>Cannot remove result directory &apos;%1&apos;, maybe files are still being used?</source>
        <translation>Das Ergebnisverzeichnis &apos;%1&apos; kann nicht entfernt werden; werden noch Dateien verwendet?</translation>
    </message>
    <message>
        <source>Error running solver</source>
        <translation>Fehler beim Ausführen des Solvers</translation>
    </message>
    <message>
        <source>Could not start solver executable &apos;%1&apos;.</source>
        <translation>Das Solverprogramm &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The result folder &apos;%1&apos; is in use by another run (process %2), perhaps in a solver window that is still open. Wait until it has ended or close that window, then start again.</source>
        <translation>Der Ergebnisordner &apos;%1&apos; wird von einer anderen Berechnung verwendet (Prozess %2), vielleicht in einem noch geöffneten Solver-Fenster. Warten Sie, bis sie beendet ist, oder schließen Sie dieses Fenster, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>The result folder &apos;%1&apos; is in use by another run, perhaps in a solver window that is still open. Wait until it has ended or close that window, then start again.</source>
        <translation>Der Ergebnisordner &apos;%1&apos; wird von einer anderen Berechnung verwendet, vielleicht in einem noch geöffneten Solver-Fenster. Warten Sie, bis sie beendet ist, oder schließen Sie dieses Fenster, und starten Sie dann erneut.</translation>
    </message>
    <message>
        <source>Cannot remove the restart data of the earlier run in &apos;%1&apos;, maybe files are still being used?</source>
        <translation>Die Restart-Daten der früheren Berechnung in &apos;%1&apos; können nicht gelöscht werden. Werden Dateien noch verwendet?</translation>
    </message>
    <message>
        <source>The last check point of the earlier run is damaged or missing: the simulation continues from its backup, stored at day %1 of the simulation.</source>
        <translation>Der letzte Sicherungspunkt der früheren Berechnung ist beschädigt oder fehlt: Die Simulation wird mit seiner Sicherungskopie fortgesetzt, die am Tag %1 der Simulation gespeichert wurde.</translation>
    </message>
    <message>
        <source>The stored state of the earlier run belongs to another project.</source>
        <translation>Der gespeicherte Zustand der früheren Berechnung gehört zu einem anderen Projekt.</translation>
    </message>
    <message>
        <source>The stored state of the earlier run belongs to a project whose %1 differ.</source>
        <translation>Der gespeicherte Zustand der früheren Berechnung gehört zu einem Projekt, das sich in Folgendem unterscheidet: %1.</translation>
    </message>
    <message>
        <source>The stored state of the earlier run cannot be checked: its check sum file is damaged.</source>
        <translation>Der gespeicherte Zustand der früheren Berechnung kann nicht geprüft werden: Seine Prüfsummendatei ist beschädigt.</translation>
    </message>
    <message>
        <source>The stored state of the earlier run is damaged.</source>
        <translation>Der gespeicherte Zustand der früheren Berechnung ist beschädigt.</translation>
    </message>
    <message>
        <source>The simulation cannot be continued: start it anew, or save the project under another name to compute into a result folder of its own.</source>
        <translation>Die Simulation kann nicht fortgesetzt werden: Starten Sie sie neu, oder speichern Sie das Projekt unter einem anderen Namen, um in einen eigenen Ergebnisordner zu rechnen.</translation>
    </message>
    <message>
        <source>grid widths</source>
        <translation>Gitterweiten</translation>
    </message>
    <message>
        <source>material assignments</source>
        <translation>Materialzuordnungen</translation>
    </message>
    <message>
        <source>materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>material numbers</source>
        <translation>Materialnummern</translation>
    </message>
    <message>
        <source>balance equations</source>
        <translation>Bilanzgleichungen</translation>
    </message>
    <message>
        <source>model options</source>
        <translation>Modelloptionen</translation>
    </message>
    <message>
        <source>simulation start</source>
        <translation>Simulationsbeginn</translation>
    </message>
    <message>
        <source>The earlier run stored no check point to continue from.</source>
        <translation>Die frühere Berechnung hat keinen Sicherungspunkt gespeichert, von dem aus sie fortgesetzt werden könnte.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameConstructionView2DHelper</name>
    <message>
        <source>Construction sketch. Distances in %1.</source>
        <translation>Konstruktionsskizze. Abstände in %1.</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameConstruction2D</name>
    <message>
        <source>Construction sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Interfaces (boundary conditions)</source>
        <translation>Randbedingungen (Anschlüsse)</translation>
    </message>
    <message>
        <source>Location settings</source>
        <translation>Standortangaben</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;lambda;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;lambda;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;rho;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;rho;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;&amp;mu;&lt;/b&gt;</source>
        <translation>&lt;b&gt;&amp;mu;&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Aw&lt;/b&gt;</source>
        <translation>&lt;b&gt;Aw&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;w80&lt;/b&gt;</source>
        <translation>&lt;b&gt;w80&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;wsat&lt;/b&gt;</source>
        <translation>&lt;b&gt;wsat&lt;/b&gt;</translation>
    </message>
    <message>
        <source>No location data are set.</source>
        <translation>Es sind keine Standortdaten festgelegt.</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Remarks:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <source>inside</source>
        <translation>innen</translation>
    </message>
    <message>
        <source>outside</source>
        <translation>außen</translation>
    </message>
    <message>
        <source>engineering indoor</source>
        <translation>ingenieurmäßig innen</translation>
    </message>
    <message>
        <source>engineering outdoor</source>
        <translation>ingenieurmäßig außen</translation>
    </message>
    <message>
        <source>detailed</source>
        <translation>detailliert</translation>
    </message>
    <message>
        <source>external FMU</source>
        <translation>externe FMU</translation>
    </message>
    <message>
        <source>&lt;b&gt;Position&lt;/b&gt;</source>
        <translation>&lt;b&gt;Lage&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Typ&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>HyrReportFrameInterfaces2D</name>
    <message>
        <source>Interfaces</source>
        <translation>Oberflächen</translation>
    </message>
    <message>
        <source>No interfaces assigned.</source>
        <translation>Keine Oberflächen zugewiesen.</translation>
    </message>
    <message>
        <source>&lt;h3&gt;Nr. %1 - %2&lt;/h3&gt;</source>
        <translation>&lt;h3&gt;Nr. %1 - %2&lt;/h3&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Nr.&lt;/b&gt;</source>
        <translation>&lt;b&gt;Nr.&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Name&lt;/b&gt;</source>
        <translation>&lt;b&gt;Name&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Type&lt;/b&gt;</source>
        <translation>&lt;b&gt;Typ&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Engineering indoor</source>
        <translation>Ingenieurmäßig innen</translation>
    </message>
    <message>
        <source>Engineering outdoor</source>
        <translation>Ingenieurmäßig außen</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detailliert</translation>
    </message>
    <message>
        <source>External FMU</source>
        <translation>Externe FMU</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>HyrReportInput2DSketchPageWidget</name>
    <message>
        <source>Construction</source>
        <translation>Konstruktion</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Label scale</source>
        <translation>Beschriftungsmaßstab</translation>
    </message>
    <message>
        <source>Sketch options</source>
        <translation>Skizzenoptionen</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Oberflächen</translation>
    </message>
    <message>
        <source>Contact conditions</source>
        <translation>Kontaktbedingungen</translation>
    </message>
    <message>
        <source>Initial conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Sketch %1</source>
        <translation>Skizze %1</translation>
    </message>
</context>
<context>
    <name>HyrReportOutput2DSketchPageWidget</name>
    <message>
        <source>Sketch options</source>
        <translation>Skizzenoptionen</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Label scale</source>
        <translation>Beschriftungsmaßstab</translation>
    </message>
    <message>
        <source>Scale factor for 2D sketch size in report output.</source>
        <translation>Skalierungsfaktor der Größe der 2D-Skizze im Bericht.</translation>
    </message>
    <message>
        <source>Scale factor for measurement-chain labels in report output.</source>
        <translation>Skalierungsfaktor der Maßkettenbeschriftung im Bericht.</translation>
    </message>
    <message>
        <source>Frost assessment sketch</source>
        <translation>Skizze der Frostbewertung</translation>
    </message>
</context>
<context>
    <name>KeywordListQt</name>
    <message>
        <source>Moisture Accumulation of the total construction</source>
        <translation>Feuchteakkumulation der gesamten Konstruktion</translation>
    </message>
    <message>
        <source>Moisture Accumulation of each single layer</source>
        <translation>Feuchteakkumulation jeder einzelnen Schicht</translation>
    </message>
    <message>
        <source>Mold growth</source>
        <translation>Schimmelpilzwachstum</translation>
    </message>
    <message>
        <source>Ice criteria according DIN 4108-3 D</source>
        <translation>Eiskriterium nach DIN 4108-3 D</translation>
    </message>
    <message>
        <source>Wood degradation test according DIN 68800</source>
        <translation>Holzzerstörungsprüfung nach DIN 68800</translation>
    </message>
    <message>
        <source>Wood degradation test according WTA 6.8</source>
        <translation>Holzzerstörungsprüfung nach WTA 6.8</translation>
    </message>
    <message>
        <source>Assignment to total construction</source>
        <translation>Zuweisung zur gesamten Konstruktion</translation>
    </message>
    <message>
        <source>Assignment to inner surface</source>
        <translation>Zuweisung zur inneren Oberfläche</translation>
    </message>
    <message>
        <source>Assignment to outer surface</source>
        <translation>Zuweisung zur äußeren Oberfläche</translation>
    </message>
    <message>
        <source>Assignment to each separate 1D material layer</source>
        <translation>Zuweisung zu jeder einzelnen 1D-Materialschicht</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Construction Interface/Surface</source>
        <translation>Schnittstelle/Oberfläche der Konstruktion</translation>
    </message>
    <message>
        <source>Initial condition</source>
        <translation>Anfangsbedingung</translation>
    </message>
    <message>
        <source>Field condition (Source/Sink)</source>
        <translation>Feldbedingung (Quelle/Senke)</translation>
    </message>
    <message>
        <source>Contact condition (Resistance)</source>
        <translation>Kontaktbedingung (Widerstand)</translation>
    </message>
    <message>
        <source>Output assignment</source>
        <translation>Ausgabezuweisung</translation>
    </message>
    <message>
        <source>Heat conduction</source>
        <translation>Wärmeleitung</translation>
    </message>
    <message>
        <source>Vapor diffusion</source>
        <translation>Dampfdiffusion</translation>
    </message>
    <message>
        <source>Wind-driven rain</source>
        <translation>Schlagregen</translation>
    </message>
    <message>
        <source>Short wave radiation</source>
        <translation>Kurzwellige Strahlung</translation>
    </message>
    <message>
        <source>Long wave radiation</source>
        <translation>Langwellige Strahlung</translation>
    </message>
    <message>
        <source>Water contact</source>
        <translation>Wasserkontakt</translation>
    </message>
    <message>
        <source>Air convection (complete gas phase)</source>
        <translation>Luftkonvektion (gesamte Gasphase)</translation>
    </message>
    <message>
        <source>VOC diffusion</source>
        <translation>VOC-Diffusion</translation>
    </message>
    <message>
        <source>Solution contact</source>
        <translation>Lösungskontakt</translation>
    </message>
    <message>
        <source>Surface value</source>
        <translation>Oberflächenwert</translation>
    </message>
    <message>
        <source>Imposed flux</source>
        <translation>Vorgegebener Strom</translation>
    </message>
    <message>
        <source>Exchange coefficient</source>
        <translation>Übergangskoeffizient</translation>
    </message>
    <message>
        <source>Boundary layer (variable air velocity)</source>
        <translation>Grenzschicht (variable Luftgeschwindigkeit)</translation>
    </message>
    <message>
        <source>Heat transfer from pipe with flowing fluid in a material</source>
        <translation>Wärmeübertragung von einem Rohr mit strömendem Fluid im Material</translation>
    </message>
    <message>
        <source>Wind driven rain model (DIN EN ISO 15927-3)</source>
        <translation>Schlagregenmodell (DIN EN ISO 15927-3)</translation>
    </message>
    <message>
        <source>Wind driven rain model according ASHRAE 160</source>
        <translation>Schlagregenmodell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Standard direct and diffuse sun radiation model (MTEO)</source>
        <translation>Standardmodell für direkte und diffuse Sonnenstrahlung (MTEO)</translation>
    </message>
    <message>
        <source>Long-wave radiation components</source>
        <translation>Komponenten der langwelligen Strahlung</translation>
    </message>
    <message>
        <source>Hydrostatic pressure profile</source>
        <translation>Hydrostatisches Druckprofil</translation>
    </message>
    <message>
        <source>Flow coefficient model</source>
        <translation>Durchflusskoeffizientenmodell</translation>
    </message>
    <message>
        <source>Exchange coefficient for still air</source>
        <translation>Übergangskoeffizient für ruhende Luft</translation>
    </message>
    <message>
        <source>Slope coefficient for moving air</source>
        <translation>Steigungskoeffizient für bewegte Luft</translation>
    </message>
    <message>
        <source>Exponent for moving air</source>
        <translation>Exponent für bewegte Luft</translation>
    </message>
    <message>
        <source>Rain exposure coefficient (accounts for sheltering)</source>
        <translation>Regenbelastungskoeffizient (berücksichtigt die Abschirmung)</translation>
    </message>
    <message>
        <source>Exposure factor FE for ASHRAE 160 rain model</source>
        <translation>Expositionsfaktor FE für das Regenmodell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Deposition factor FD for ASHRAE 160 rain model</source>
        <translation>Depositionsfaktor FD für das Regenmodell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Minimum rain temperature (below rain falls as snow)</source>
        <translation>Minimale Regentemperatur (darunter fällt Regen als Schnee)</translation>
    </message>
    <message>
        <source>Absorption coefficient of the building surface for short wave radiation</source>
        <translation>Absorptionsgrad der Bauteiloberfläche für kurzwellige Strahlung</translation>
    </message>
    <message>
        <source>Emission coefficient of the building surface for long wave radiation</source>
        <translation>Emissionsgrad der Bauteiloberfläche für langwellige Strahlung</translation>
    </message>
    <message>
        <source>sd-value of painting / surface coating</source>
        <translation>sd-Wert des Anstrichs / der Oberflächenbeschichtung</translation>
    </message>
    <message>
        <source>Pipe collector model: outer diameter of pipe</source>
        <translation>Rohrkollektormodell: Außendurchmesser des Rohrs</translation>
    </message>
    <message>
        <source>Pipe collector model: pipe wall thickness</source>
        <translation>Rohrkollektormodell: Wandstärke des Rohrs</translation>
    </message>
    <message>
        <source>Pipe collector model: pipe length</source>
        <translation>Rohrkollektormodell: Rohrlänge</translation>
    </message>
    <message>
        <source>Pipe collector model: thermal conductivity of pipe</source>
        <translation>Rohrkollektormodell: Wärmeleitfähigkeit des Rohrs</translation>
    </message>
    <message>
        <source>Pipe collector model: heat capacity of fluid</source>
        <translation>Rohrkollektormodell: Wärmekapazität des Fluids</translation>
    </message>
    <message>
        <source>Pipe collector model: fraction of pipe included in model</source>
        <translation>Rohrkollektormodell: im Modell erfasster Anteil des Rohrs</translation>
    </message>
    <message>
        <source>Pipe collector model: content of glycol in the water as volume fraction</source>
        <translation>Rohrkollektormodell: Glykolanteil im Wasser als Volumenanteil</translation>
    </message>
    <message>
        <source>Flow coefficient for air inlet and outlet</source>
        <translation>Durchflusskoeffizient für Lufteinlass und -auslass</translation>
    </message>
    <message>
        <source>Decrease liquid transport of surface by given value</source>
        <translation>Flüssigtransport der Oberfläche um den angegebenen Wert verringern</translation>
    </message>
    <message>
        <source>Use vapour pressure</source>
        <translation>Dampfdruck verwenden</translation>
    </message>
    <message>
        <source>Account for influence of humidity and cloudiness on atmospheric counter radiation</source>
        <translation>Einfluss von Luftfeuchte und Bewölkung auf die atmosphärische Gegenstrahlung berücksichtigen</translation>
    </message>
    <message>
        <source>Include long wave radiation interchange with surrounding ground</source>
        <translation>Langwelligen Strahlungsaustausch mit dem umgebenden Erdreich einbeziehen</translation>
    </message>
    <message>
        <source>Use temperature dependent fluid properties in order to determine heat exchange and transport</source>
        <translation>Temperaturabhängige Fluideigenschaften zur Bestimmung von Wärmeübergang und -transport verwenden</translation>
    </message>
    <message>
        <source>Return temperature from pipe collector</source>
        <translation>Rücklauftemperatur des Rohrkollektors</translation>
    </message>
    <message>
        <source>Total energy loss/gain from entire pipe</source>
        <translation>Gesamter Energieverlust/-gewinn des ganzen Rohrs</translation>
    </message>
    <message>
        <source>Inlet temperature of pipe collector</source>
        <translation>Vorlauftemperatur des Rohrkollektors</translation>
    </message>
    <message>
        <source>Inner heat exchange coefficient</source>
        <translation>Innerer Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <source>Heating, cooling or nothing for surface temperature (0-normal, 1-heating, 2-cooling)</source>
        <translation>Heizen, Kühlen oder nichts für die Oberflächentemperatur (0-normal, 1-Heizen, 2-Kühlen)</translation>
    </message>
    <message>
        <source>Glycol kind according KOR::FluidPhysics (0-Water, 1-EthylenGlycol, 2-PropylenGlycol)</source>
        <translation>Glykolart (0 – Wasser, 1 – Ethylenglykol, 2 – Propylenglykol)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Relative humidity</source>
        <translation>Relative Luftfeuchte</translation>
    </message>
    <message>
        <source>Water vapor pressure</source>
        <translation>Wasserdampfpartialdruck</translation>
    </message>
    <message>
        <source>Air pressure</source>
        <translation>Luftdruck</translation>
    </message>
    <message>
        <source>Rain flux density normal to the wall surface</source>
        <translation>Regenstromdichte normal zur Wandoberfläche</translation>
    </message>
    <message>
        <source>Rain flux density on a horizontal plane</source>
        <translation>Regenstromdichte auf eine horizontale Fläche</translation>
    </message>
    <message>
        <source>Wind direction, North=0 Deg, East=90 Deg, ...</source>
        <translation>Windrichtung, Nord=0 Grad, Ost=90 Grad, ...</translation>
    </message>
    <message>
        <source>Wind velocity</source>
        <translation>Windgeschwindigkeit</translation>
    </message>
    <message>
        <source>Short wave radiation (global, oriented to wall)</source>
        <translation>Kurzwellige Strahlung (global, auf die Wand orientiert)</translation>
    </message>
    <message>
        <source>Direct sun radiation on horizontal surface (short wave component)</source>
        <translation>Direkte Sonnenstrahlung auf eine horizontale Fläche (kurzwelliger Anteil)</translation>
    </message>
    <message>
        <source>Diffuse sun radiation (short wave component)</source>
        <translation>Diffuse Sonnenstrahlung (kurzwelliger Anteil)</translation>
    </message>
    <message>
        <source>Long wave radiation imposed flux density</source>
        <translation>Vorgegebene Stromdichte der langwelligen Strahlung</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Bedeckungsgrad</translation>
    </message>
    <message>
        <source>Temperature of the sky</source>
        <translation>Himmelstemperatur</translation>
    </message>
    <message>
        <source>Atmospheric counter radiation</source>
        <translation>Atmosphärische Gegenstrahlung</translation>
    </message>
    <message>
        <source>Heat emission/counter radiation from surrounding ground</source>
        <translation>Wärmeabstrahlung/Gegenstrahlung des umgebenden Erdreichs</translation>
    </message>
    <message>
        <source>Pressure head</source>
        <translation>Druckhöhe</translation>
    </message>
    <message>
        <source>Solution concentration (molality)</source>
        <translation>Lösungskonzentration (Molalität)</translation>
    </message>
    <message>
        <source>Imposed moisture flux</source>
        <translation>Vorgegebener Feuchtestrom</translation>
    </message>
    <message>
        <source>Imposed heat flux</source>
        <translation>Vorgegebener Wärmestrom</translation>
    </message>
    <message>
        <source>VOC density (concentration) in gas phase</source>
        <translation>VOC-Dichte (Konzentration) in der Gasphase</translation>
    </message>
    <message>
        <source>Liquid water production rate</source>
        <translation>Produktionsrate flüssigen Wassers</translation>
    </message>
    <message>
        <source>Energie production rate</source>
        <translation>Energieproduktionsrate</translation>
    </message>
    <message>
        <source>Pollutant production rate</source>
        <translation>Schadstoffproduktionsrate</translation>
    </message>
    <message>
        <source>Air/gas/fluid flow rate</source>
        <translation>Luft-/Gas-/Fluidvolumenstrom</translation>
    </message>
    <message>
        <source>Mass flow rate</source>
        <translation>Massenstrom</translation>
    </message>
    <message>
        <source>Air/gas/fluid change rate</source>
        <translation>Luft-/Gas-/Fluidwechselrate</translation>
    </message>
    <message>
        <source>A percentage, that can be used to scale parameters</source>
        <translation>Ein Prozentsatz zum Skalieren von Parametern</translation>
    </message>
    <message>
        <source>Heat transfer coefficient</source>
        <translation>Wärmeübergangskoeffizient</translation>
    </message>
    <message>
        <source>Heat load/power</source>
        <translation>Wärmelast/-leistung</translation>
    </message>
    <message>
        <source>Velocity (fluid/media)</source>
        <translation>Geschwindigkeit (Fluid/Medium)</translation>
    </message>
    <message>
        <source>Constant value</source>
        <translation>Konstanter Wert</translation>
    </message>
    <message>
        <source>Sinus wave</source>
        <translation>Sinusschwingung</translation>
    </message>
    <message>
        <source>Double sinus wave</source>
        <translation>Doppelte Sinusschwingung</translation>
    </message>
    <message>
        <source>Data points</source>
        <translation>Datenpunkte</translation>
    </message>
    <message>
        <source>Generated by external model (FMI)</source>
        <translation>Von externem Modell erzeugt (FMI)</translation>
    </message>
    <message>
        <source>Generated by Meteoplex</source>
        <translation>Von Meteoplex erzeugt</translation>
    </message>
    <message>
        <source>Mean value</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Amplitude</source>
        <translation>Amplitude</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Phase shift</source>
        <translation>Phasenverschiebung</translation>
    </message>
    <message>
        <source>Amplitude 2</source>
        <translation>Amplitude 2</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Phase shift 2</source>
        <translation>Phasenverschiebung 2</translation>
    </message>
    <message>
        <source>Shifting value</source>
        <translation>Verschiebungswert</translation>
    </message>
    <message>
        <source>Maximum value</source>
        <translation>Maximalwert</translation>
    </message>
    <message>
        <source>Minimum value</source>
        <translation>Minimalwert</translation>
    </message>
    <message>
        <source>Interpolate liniearly between tabulated values</source>
        <translation>Linear zwischen den Tabellenwerten interpolieren</translation>
    </message>
    <message>
        <source>Extend data beyond last tabulated point using constant extrapolation</source>
        <translation>Daten über den letzten Tabellenpunkt hinaus konstant extrapolieren</translation>
    </message>
    <message>
        <source>Treat input data as cyclic data with annual cycle</source>
        <translation>Eingangsdaten als zyklische Daten mit Jahresperiode behandeln</translation>
    </message>
    <message>
        <source>Heat conduction and vapor diffusion at air-material interface</source>
        <translation>Wärmeleitung und Dampfdiffusion an der Grenzfläche Luft-Material</translation>
    </message>
    <message>
        <source>Foil (no liquid flux, no air flow, constant vapor diffusion barrier)</source>
        <translation>Folie (kein Flüssigtransport, keine Luftströmung, konstanter Dampfdiffusionswiderstand)</translation>
    </message>
    <message>
        <source>Foil (no liquid flux, no air flow, moisture-dependent vapor diffusion barrier)</source>
        <translation>Folie (kein Flüssigtransport, keine Luftströmung, feuchteabhängiger Dampfdiffusionswiderstand)</translation>
    </message>
    <message>
        <source>Additional resistances between material layers</source>
        <translation>Zusätzliche Widerstände zwischen Materialschichten</translation>
    </message>
    <message>
        <source>Mass transfer coefficient for VOC diffusion at air-material interface</source>
        <translation>Stoffübergangskoeffizient für VOC-Diffusion an der Grenzfläche Luft-Material</translation>
    </message>
    <message>
        <source>Foil resistance differs depending on flow direction</source>
        <translation>Folienwiderstand abhängig von der Strömungsrichtung</translation>
    </message>
    <message>
        <source>Foil resistance independent on flow direction</source>
        <translation>Folienwiderstand unabhängig von der Strömungsrichtung</translation>
    </message>
    <message>
        <source>Heat conduction resistance</source>
        <translation>Wärmeleitwiderstand</translation>
    </message>
    <message>
        <source>Vapour diffusion resistance</source>
        <translation>Dampfdiffusionswiderstand</translation>
    </message>
    <message>
        <source>Vapour diffusion relative thickness</source>
        <translation>Relative Dicke für die Dampfdiffusion</translation>
    </message>
    <message>
        <source>Water conduction resistance</source>
        <translation>Wasserleitwiderstand</translation>
    </message>
    <message>
        <source>Air convection resistance</source>
        <translation>Luftkonvektionswiderstand</translation>
    </message>
    <message>
        <source>Salt diffusion resistance</source>
        <translation>Salzdiffusionswiderstand</translation>
    </message>
    <message>
        <source>VOC mass transfer coefficient w.r.t. gas phase concentration</source>
        <translation>VOC-Stoffübergangskoeffizient bezogen auf die Konzentration in der Gasphase</translation>
    </message>
    <message>
        <source>Exchange coefficient for heat conduction for still air</source>
        <translation>Übergangskoeffizient der Wärmeleitung für ruhende Luft</translation>
    </message>
    <message>
        <source>Slope for heat exchange for moving air model</source>
        <translation>Steigung des Wärmeübergangs im Modell für bewegte Luft</translation>
    </message>
    <message>
        <source>Exponent for heat exchange for moving air model</source>
        <translation>Exponent des Wärmeübergangs im Modell für bewegte Luft</translation>
    </message>
    <message>
        <source>Exchange coefficient for vapor diffusion for still air</source>
        <translation>Übergangskoeffizient der Dampfdiffusion für ruhende Luft</translation>
    </message>
    <message>
        <source>Slope for vapor exchange for moving air model</source>
        <translation>Steigung des Dampfübergangs im Modell für bewegte Luft</translation>
    </message>
    <message>
        <source>Exponent for vapor exchange for moving air model</source>
        <translation>Exponent des Dampfübergangs im Modell für bewegte Luft</translation>
    </message>
    <message>
        <source>Weighting factor for adaptive foil model positive direction</source>
        <translation>Gewichtungsfaktor des adaptiven Folienmodells, positive Richtung</translation>
    </message>
    <message>
        <source>Weighting factor for adaptive foil model negative direction</source>
        <translation>Gewichtungsfaktor des adaptiven Folienmodells, negative Richtung</translation>
    </message>
    <message>
        <source>Parameter a for square scaling function for adaptive foil model positive direction</source>
        <translation>Parameter a der quadratischen Skalierungsfunktion des adaptiven Folienmodells, positive Richtung</translation>
    </message>
    <message>
        <source>Parameter b for square scaling function for adaptive foil model positive direction</source>
        <translation>Parameter b der quadratischen Skalierungsfunktion des adaptiven Folienmodells, positive Richtung</translation>
    </message>
    <message>
        <source>Parameter c for square scaling function for adaptive foil model positive direction</source>
        <translation>Parameter c der quadratischen Skalierungsfunktion des adaptiven Folienmodells, positive Richtung</translation>
    </message>
    <message>
        <source>Parameter a for square scaling function for adaptive foil model negative direction</source>
        <translation>Parameter a der quadratischen Skalierungsfunktion des adaptiven Folienmodells, negative Richtung</translation>
    </message>
    <message>
        <source>Parameter b for square scaling function for adaptive foil model negative direction</source>
        <translation>Parameter b der quadratischen Skalierungsfunktion des adaptiven Folienmodells, negative Richtung</translation>
    </message>
    <message>
        <source>Parameter c for square scaling function for adaptive foil model negative direction</source>
        <translation>Parameter c der quadratischen Skalierungsfunktion des adaptiven Folienmodells, negative Richtung</translation>
    </message>
    <message>
        <source>If true, positive sd-function is applied to positive coordinate direction</source>
        <translation>Wenn gesetzt, gilt die positive sd-Funktion für die positive Koordinatenrichtung</translation>
    </message>
    <message>
        <source>Enable liquid water transport at air-material boundaries</source>
        <translation>Flüssigwassertransport an Grenzen Luft-Material zulassen</translation>
    </message>
    <message>
        <source>Relative humidity dependent sd-value (bidirectional/positive flow direction)</source>
        <translation>Sd-Wert abhängig von der relativen Luftfeuchte (beidseitig/positive Strömungsrichtung)</translation>
    </message>
    <message>
        <source>Relative humidity dependent sd-value (negative flow direction)</source>
        <translation>Sd-Wert abhängig von der relativen Luftfeuchte (negative Strömungsrichtung)</translation>
    </message>
    <message>
        <source>2D construction (including 1D geometries)</source>
        <translation>2D-Konstruktion (einschließlich 1D-Geometrien)</translation>
    </message>
    <message>
        <source>rotation symmetric 3D construction (2D with rotation axis)</source>
        <translation>Rotationssymmetrische 3D-Konstruktion (2D mit Rotationsachse)</translation>
    </message>
    <message>
        <source>3D construction</source>
        <translation>3D-Konstruktion</translation>
    </message>
    <message>
        <source>Simple energy source</source>
        <translation>Einfache Energiequelle</translation>
    </message>
    <message>
        <source>Simple liquid water source</source>
        <translation>Einfache Flüssigwasserquelle</translation>
    </message>
    <message>
        <source>Long wave radiation exchange in cavity</source>
        <translation>Langwelliger Strahlungsaustausch im Hohlraum</translation>
    </message>
    <message>
        <source>Air exchange with ambient air for a given air change rate</source>
        <translation>Luftaustausch mit der Umgebungsluft bei vorgegebener Luftwechselrate</translation>
    </message>
    <message>
        <source>Moisture source due to air flow through leakages WTA 6.2</source>
        <translation>Feuchtequelle durch Luftströmung durch Leckagen nach WTA 6.2</translation>
    </message>
    <message>
        <source>Water flow in one direction through the construction</source>
        <translation>Wasserströmung in einer Richtung durch die Konstruktion</translation>
    </message>
    <message>
        <source>Simple VOC/pollutant source</source>
        <translation>Einfache VOC-/Schadstoffquelle</translation>
    </message>
    <message>
        <source>A fraction of rain flow is set as source ISO 15026 E.4</source>
        <translation>Ein Anteil des Regenstroms wird als Quelle gesetzt (ISO 15026 E.4)</translation>
    </message>
    <message>
        <source>Heat transfer from a heat exchanger to surrounding</source>
        <translation>Wärmeübertragung von einem Wärmeübertrager an die Umgebung</translation>
    </message>
    <message>
        <source>Convection caused by buyancy in pure water</source>
        <translation>Auftriebsbedingte Konvektion in reinem Wasser</translation>
    </message>
    <message>
        <source>Absorption of radiation in transparent materials</source>
        <translation>Strahlungsabsorption in transparenten Materialien</translation>
    </message>
    <message>
        <source>Left emission coefficient</source>
        <translation>Emissionsgrad links</translation>
    </message>
    <message>
        <source>Right emission coefficient</source>
        <translation>Emissionsgrad rechts</translation>
    </message>
    <message>
        <source>Top emission coefficient</source>
        <translation>Emissionsgrad oben</translation>
    </message>
    <message>
        <source>Bottom emission coefficient</source>
        <translation>Emissionsgrad unten</translation>
    </message>
    <message>
        <source>Back emission coefficient</source>
        <translation>Emissionsgrad hinten</translation>
    </message>
    <message>
        <source>Front emission coefficient</source>
        <translation>Emissionsgrad vorn</translation>
    </message>
    <message>
        <source>Reference air pressure</source>
        <translation>Referenzluftdruck</translation>
    </message>
    <message>
        <source>Maximum water content for water source</source>
        <translation>Maximaler Wassergehalt für die Wasserquelle</translation>
    </message>
    <message>
        <source>Minimum water content for water source</source>
        <translation>Minimaler Wassergehalt für die Wasserquelle</translation>
    </message>
    <message>
        <source>Gas type for gap convection</source>
        <translation>Gasart für die Spaltkonvektion</translation>
    </message>
    <message>
        <source>Proportion of filling gas for gap convection</source>
        <translation>Anteil des Füllgases für die Spaltkonvektion</translation>
    </message>
    <message>
        <source>Inclination of gap for gap convection</source>
        <translation>Neigung des Spalts für die Spaltkonvektion</translation>
    </message>
    <message>
        <source>Convective source: kCL value of structure</source>
        <translation>Konvektive Quelle: kCL-Wert der Konstruktion</translation>
    </message>
    <message>
        <source>Convective source: maximum air space height</source>
        <translation>Konvektive Quelle: maximale Höhe des Luftraums</translation>
    </message>
    <message>
        <source>Convective source: Pressure difference due to mechanical ventilation</source>
        <translation>Konvektive Quelle: Druckdifferenz durch mechanische Lüftung</translation>
    </message>
    <message>
        <source>Temperature limit to use for clipped energy source</source>
        <translation>Temperaturgrenze für die begrenzte Energiequelle</translation>
    </message>
    <message>
        <source>Temperature range to use for ramping clipped energy source when approaching sensor temperature</source>
        <translation>Temperaturbereich für das rampenförmige Zurückfahren der begrenzten Energiequelle bei Annäherung an die Sensortemperatur</translation>
    </message>
    <message>
        <source>Fraction of normal rain flow used as source</source>
        <translation>Als Quelle verwendeter Anteil des normalen Regenstroms</translation>
    </message>
    <message>
        <source>Heat transfer coefficient for calculating heat exchanger</source>
        <translation>Wärmeübergangskoeffizient zur Berechnung des Wärmeübertragers</translation>
    </message>
    <message>
        <source>Damping factor for water convection model</source>
        <translation>Dämpfungsfaktor für das Wasserkonvektionsmodell</translation>
    </message>
    <message>
        <source>Physical height of a area with convection for water convection model</source>
        <translation>Physikalische Höhe eines Bereichs mit Konvektion für das Wasserkonvektionsmodell</translation>
    </message>
    <message>
        <source>Surface reflection</source>
        <translation>Oberflächenreflexion</translation>
    </message>
    <message>
        <source>Volume absorption coefficient</source>
        <translation>Volumenabsorptionskoeffizient</translation>
    </message>
    <message>
        <source>Second volume absorption coefficient</source>
        <translation>Zweiter Volumenabsorptionskoeffizient</translation>
    </message>
    <message>
        <source>Radiation fraction for second absorption band</source>
        <translation>Strahlungsanteil für die zweite Absorptionsbande</translation>
    </message>
    <message>
        <source>Direction of flow (0-to left, 1-to right, 2-to bottom, 3-to top, 4-to back, 5-to front)</source>
        <translation>Strömungsrichtung (0-nach links, 1-nach rechts, 2-nach unten, 3-nach oben, 4-nach hinten, 5-nach vorn)</translation>
    </message>
    <message>
        <source>Heating and/or cooling for heat source (0-heating, 1-cooling, 2-heating and cooling)</source>
        <translation>Heizen und/oder Kühlen für die Wärmequelle (0-Heizen, 1-Kühlen, 2-Heizen und Kühlen)</translation>
    </message>
    <message>
        <source>Use air flow rate</source>
        <translation>Luftvolumenstrom verwenden</translation>
    </message>
    <message>
        <source>Radiation in x-direction</source>
        <translation>Strahlung in x-Richtung</translation>
    </message>
    <message>
        <source>Radiation in y-direction</source>
        <translation>Strahlung in y-Richtung</translation>
    </message>
    <message>
        <source>Radiation in z-direction</source>
        <translation>Strahlung in z-Richtung</translation>
    </message>
    <message>
        <source>Use source instead of source density</source>
        <translation>Quelle statt Quelldichte verwenden</translation>
    </message>
    <message>
        <source>Ambient temperature for use in WTAConvectionModel.</source>
        <translation>Umgebungstemperatur für das WTAConvectionModel.</translation>
    </message>
    <message>
        <source>Use the Kirchhoff potential function (generated from Kl or Dl).</source>
        <translation>Kirchhoff-Potentialfunktion verwenden (aus Kl oder Dl erzeugt).</translation>
    </message>
    <message>
        <source>Take gravity into account for liquid flow.</source>
        <translation>Schwerkraft beim Flüssigtransport berücksichtigen.</translation>
    </message>
    <message>
        <source>Take gravity into account for air flow.</source>
        <translation>Schwerkraft bei der Luftströmung berücksichtigen.</translation>
    </message>
    <message>
        <source>This flag prevents physically incorrect state values in all models.</source>
        <translation>Dieser Schalter verhindert physikalisch unzulässige Zustandswerte in allen Modellen.</translation>
    </message>
    <message>
        <source>Enable equilibrium ice model.</source>
        <translation>Gleichgewichts-Eismodell aktivieren.</translation>
    </message>
    <message>
        <source>If enabled, the location from the weather file is ignored and user-defined latitude/longitude/timezone are used.</source>
        <translation>Wenn aktiviert, wird der Standort aus der Wetterdatei ignoriert und es gelten die benutzerdefinierten Werte für Breite/Länge/Zeitzone.</translation>
    </message>
    <message>
        <source>If enabled, strict consistency checks are applied (strict monotony of transport functions) when material data is initialized.</source>
        <translation>Wenn aktiviert, werden bei der Initialisierung der Materialdaten strenge Konsistenzprüfungen durchgeführt (strenge Monotonie der Transportfunktionen).</translation>
    </message>
    <message>
        <source>If enabled a upper temperature limit of 100°C is used for hygrothermal simulations.</source>
        <translation>Wenn aktiviert, gilt bei hygrothermischen Simulationen eine obere Temperaturgrenze von 100°C.</translation>
    </message>
    <message>
        <source>Reference temperature to use for isothermal calculations.</source>
        <translation>Referenztemperatur für isotherme Berechnungen.</translation>
    </message>
    <message>
        <source>Longitude of a location for a construction.</source>
        <translation>Geographische Länge des Standorts einer Konstruktion.</translation>
    </message>
    <message>
        <source>Latitude of a location for a construction.</source>
        <translation>Geographische Breite des Standorts einer Konstruktion.</translation>
    </message>
    <message>
        <source>Height of a location for a construction.</source>
        <translation>Höhe des Standorts einer Konstruktion.</translation>
    </message>
    <message>
        <source>Albedo of surrounding ground.</source>
        <translation>Albedo des umgebenden Bodens.</translation>
    </message>
    <message>
        <source>Starting year of simulation.</source>
        <translation>Startjahr der Simulation.</translation>
    </message>
    <message>
        <source>Time zone for the location for a construction.</source>
        <translation>Zeitzone des Standorts einer Konstruktion.</translation>
    </message>
    <message>
        <source>Initial Temperature</source>
        <translation>Anfangstemperatur</translation>
    </message>
    <message>
        <source>Initial Relative Humidity</source>
        <translation>Relative Anfangsfeuchte</translation>
    </message>
    <message>
        <source>Volumetric liquid moisture content</source>
        <translation>Volumetrischer Flüssigwassergehalt</translation>
    </message>
    <message>
        <source>Total moisture mass density</source>
        <translation>Gesamte Feuchtemassendichte</translation>
    </message>
    <message>
        <source>Total moisture mass content</source>
        <translation>Gesamter massebezogener Feuchtegehalt</translation>
    </message>
    <message>
        <source>Capillary pressure</source>
        <translation>Kapillardruck</translation>
    </message>
    <message>
        <source>VOC mass density in the material (assumed to be in the solid phase)</source>
        <translation>VOC-Massendichte im Material (als in der Festphase angenommen)</translation>
    </message>
    <message>
        <source>Solution mass density</source>
        <translation>Massendichte der Lösung</translation>
    </message>
    <message>
        <source>Volumetric solution content</source>
        <translation>Volumetrischer Lösungsgehalt</translation>
    </message>
    <message>
        <source>Salt mass density</source>
        <translation>Salzmassendichte</translation>
    </message>
    <message>
        <source>Standard interface for indoor climate</source>
        <translation>Standardschnittstelle für Innenklima</translation>
    </message>
    <message>
        <source>Standard interface for outdoor climate</source>
        <translation>Standardschnittstelle für Außenklima</translation>
    </message>
    <message>
        <source>Detailed/scientific interface defined by several boundary conditions</source>
        <translation>Detaillierte/wissenschaftliche Schnittstelle aus mehreren Randbedingungen</translation>
    </message>
    <message>
        <source>Simplified interface for boundary to ground</source>
        <translation>Vereinfachte Schnittstelle für den Rand zum Erdreich</translation>
    </message>
    <message>
        <source>Functional Mockup Interface (FMI) for quantity exchange to external simulation models</source>
        <translation>Functional Mockup Interface (FMI) für den Austausch von Größen mit externen Simulationsmodellen</translation>
    </message>
    <message>
        <source>German Standard DIN 4108-3 from 2001, heat flow direction downwards</source>
        <translation>Deutsche Norm DIN 4108-3 von 2001, Wärmestromrichtung abwärts</translation>
    </message>
    <message>
        <source>German Standard DIN 4108-3 from 2001, heat flow direction horizontal and upwards</source>
        <translation>Deutsche Norm DIN 4108-3 von 2001, Wärmestromrichtung horizontal und aufwärts</translation>
    </message>
    <message>
        <source>German Standard DIN 4108-3 from 2014</source>
        <translation>Deutsche Norm DIN 4108-3 von 2014</translation>
    </message>
    <message>
        <source>ISO 15026 2023 / WTA 2014 adaptive indoor climate model</source>
        <translation>Adaptives Innenklimamodell nach ISO 15026 2023 / WTA 2014</translation>
    </message>
    <message>
        <source>WTA 6.2 2025 adaptive indoor climate model</source>
        <translation>Adaptives Innenklimamodell nach WTA 6.2 2025</translation>
    </message>
    <message>
        <source>ASHRAE 160 simplified adaptive indoor climate model</source>
        <translation>Vereinfachtes adaptives Innenklimamodell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>ASHRAE 160 intermediate adaptive indoor climate model</source>
        <translation>Mittleres adaptives Innenklimamodell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>User-defined indoor climate</source>
        <translation>Benutzerdefiniertes Innenklima</translation>
    </message>
    <message>
        <source>WTA 6.2 indoor climate model for low moisture load</source>
        <translation>Innenklimamodell nach WTA 6.2 für geringe Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 indoor climate model for normal moisture load</source>
        <translation>Innenklimamodell nach WTA 6.2 für normale Feuchtelast</translation>
    </message>
    <message>
        <source>WTA 6.2 indoor climate model for increased moisture load (plus 5%)</source>
        <translation>Innenklimamodell nach WTA 6.2 für erhöhte Feuchtelast (plus 5%)</translation>
    </message>
    <message>
        <source>WTA 6.2 indoor climate model for high moisture load</source>
        <translation>Innenklimamodell nach WTA 6.2 für hohe Feuchtelast</translation>
    </message>
    <message>
        <source>User-defined values for WTA 6.2 model</source>
        <translation>Benutzerdefinierte Werte für das Modell nach WTA 6.2</translation>
    </message>
    <message>
        <source>Residential moisture generation according ASHRAE 160 Table 4-3</source>
        <translation>Feuchteproduktion in Wohngebäuden nach ASHRAE 160 Tabelle 4-3</translation>
    </message>
    <message>
        <source>User-defined moisture generation input</source>
        <translation>Benutzerdefinierte Feuchteproduktion</translation>
    </message>
    <message>
        <source>Default 0.2 ACH for new buildings with standard construction</source>
        <translation>Standard 0,2 1/h Luftwechsel für Neubauten in Standardbauweise</translation>
    </message>
    <message>
        <source>Default 0.1 ACH for new buildings with airtight construction</source>
        <translation>Standard 0,1 1/h Luftwechsel für Neubauten in luftdichter Bauweise</translation>
    </message>
    <message>
        <source>User-defined ventilation input</source>
        <translation>Benutzerdefinierte Lüftung</translation>
    </message>
    <message>
        <source>Standard DIN 4108-3 outdoor climate, vertical wall</source>
        <translation>Außenklima nach DIN 4108-3, senkrechte Wand</translation>
    </message>
    <message>
        <source>User-defined outdoor climate</source>
        <translation>Benutzerdefiniertes Außenklima</translation>
    </message>
    <message>
        <source>ASHRAE 160 outdoor climate model</source>
        <translation>Außenklimamodell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Ground temperature calculation from DIN 4108 B2 for depths greater 1m</source>
        <translation>Berechnung der Erdreichtemperatur nach DIN 4108 B2 für Tiefen über 1 m</translation>
    </message>
    <message>
        <source>Ground contact for depth of less than 1m according DIN 4108-3 D.2.4</source>
        <translation>Erdberührung bei weniger als 1 m Tiefe nach DIN 4108-3 D.2.4</translation>
    </message>
    <message>
        <source>Ground contact for depth 1m or higher. Critical assumption from DIN 4108-3 D.2.4</source>
        <translation>Erdberührung ab 1 m Tiefe. Kritische Annahme nach DIN 4108-3 D.2.4</translation>
    </message>
    <message>
        <source>Ground temperature calculation according WTA 6.2 2025</source>
        <translation>Berechnung der Erdreichtemperatur nach WTA 6.2 2025</translation>
    </message>
    <message>
        <source>Thermal interface</source>
        <translation>Thermische Schnittstelle</translation>
    </message>
    <message>
        <source>Hygrothermal interface</source>
        <translation>Hygrothermische Schnittstelle</translation>
    </message>
    <message>
        <source>Interface to indoor area</source>
        <translation>Schnittstelle zum Innenraum</translation>
    </message>
    <message>
        <source>Interface to outdoor area</source>
        <translation>Schnittstelle zum Außenbereich</translation>
    </message>
    <message>
        <source>Interface to ground</source>
        <translation>Schnittstelle zum Erdreich</translation>
    </message>
    <message>
        <source>Interface to liquid water</source>
        <translation>Schnittstelle zu flüssigem Wasser</translation>
    </message>
    <message>
        <source>Interface to unknown</source>
        <translation>Schnittstelle zu unbekanntem Bereich</translation>
    </message>
    <message>
        <source>RelativeHumidity</source>
        <translation>RelativeHumidity</translation>
    </message>
    <message>
        <source>WaterFlux</source>
        <translation>WaterFlux</translation>
    </message>
    <message>
        <source>Orientation of the building element</source>
        <translation>Orientierung des Bauteils</translation>
    </message>
    <message>
        <source>Inclination of the building element</source>
        <translation>Neigung des Bauteils</translation>
    </message>
    <message>
        <source>Area of the building element</source>
        <translation>Fläche des Bauteils</translation>
    </message>
    <message>
        <source>User-defined indoor temperature (for Engineering model)</source>
        <translation>Benutzerdefinierte Innentemperatur (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>User-defined indoor relative humidity (for Engineering model)</source>
        <translation>Benutzerdefinierte relative Luftfeuchte innen (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>User-defined indoor heat transfer coefficient (for Engineering model)</source>
        <translation>Benutzerdefinierter Wärmeübergangskoeffizient innen (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>User-defined indoor water vapor diffusion exchange coefficient (for Engineering model)</source>
        <translation>Benutzerdefinierter Wasserdampfübergangskoeffizient innen (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Heat transfer coefficient (for Engineering model)</source>
        <translation>Wärmeübergangskoeffizient (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Convective outdoor heat transfer coefficient (for Engineering model)</source>
        <translation>Konvektiver Wärmeübergangskoeffizient außen (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Radiant outdoor heat transfer coefficient (for Engineering model)</source>
        <translation>Strahlungswärmeübergangskoeffizient außen (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Water vapor diffusion exchange coefficient (for Engineering model)</source>
        <translation>Wasserdampfübergangskoeffizient (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Sd-value of surface coating layer (for Engineering model)</source>
        <translation>Sd-Wert der Oberflächenbeschichtung (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Adsorption coefficient for short wave radiation (for Engineering model)</source>
        <translation>Absorptionsgrad für kurzwellige Strahlung (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Emission coefficient for long-wave radiation (for Engineering model)</source>
        <translation>Emissionsgrad für langwellige Strahlung (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Sheltering coefficient for wind-driven-rain calculation (for Engineering model)</source>
        <translation>Abschirmungskoeffizient für die Schlagregenberechnung (für das Ingenieurmodell)</translation>
    </message>
    <message>
        <source>Exposure factor FE for ASHRAE 160 wind-driven-rain calculation</source>
        <translation>Expositionsfaktor FE für die Schlagregenberechnung nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Deposition factor FD for ASHRAE 160 wind-driven-rain calculation</source>
        <translation>Depositionsfaktor FD für die Schlagregenberechnung nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Low indoor temperature for model curve (for WTA indoor model)</source>
        <translation>Niedrige Innentemperatur der Modellkurve (für das WTA-Innenklimamodell)</translation>
    </message>
    <message>
        <source>High indoor temperature for model curve (for WTA indoor model)</source>
        <translation>Hohe Innentemperatur der Modellkurve (für das WTA-Innenklimamodell)</translation>
    </message>
    <message>
        <source>Low indoor relative humidity for model curve (for WTA indoor model)</source>
        <translation>Niedrige relative Luftfeuchte innen der Modellkurve (für das WTA-Innenklimamodell)</translation>
    </message>
    <message>
        <source>High indoor relative humidity for model curve (for WTA indoor model)</source>
        <translation>Hohe relative Luftfeuchte innen der Modellkurve (für das WTA-Innenklimamodell)</translation>
    </message>
    <message>
        <source>Number of bedrooms for residential moisture generation</source>
        <translation>Anzahl der Schlafzimmer für die Feuchteproduktion in Wohngebäuden</translation>
    </message>
    <message>
        <source>Moisture generation rate for ASHRAE 160 intermediate model</source>
        <translation>Feuchteproduktionsrate für das mittlere Modell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Building volume for ASHRAE 160 intermediate model</source>
        <translation>Gebäudevolumen für das mittlere Modell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Air change rate for ASHRAE 160 intermediate model</source>
        <translation>Luftwechselrate für das mittlere Modell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Continuous ventilation rate for ASHRAE 160 intermediate model</source>
        <translation>Dauerlüftungsrate für das mittlere Modell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Upper indoor relative humidity setpoint for ASHRAE 160 intermediate model</source>
        <translation>Oberer Sollwert der relativen Luftfeuchte innen für das mittlere Modell nach ASHRAE 160</translation>
    </message>
    <message>
        <source>Depth below ground surface level (WTA ground model)</source>
        <translation>Tiefe unter der Geländeoberfläche (WTA-Erdreichmodell)</translation>
    </message>
    <message>
        <source>Diffusivity of soil used for the ground</source>
        <translation>Temperaturleitfähigkeit des Erdreichs</translation>
    </message>
    <message>
        <source>Phase shift for climate sinus wave at ground surface</source>
        <translation>Phasenverschiebung der Klima-Sinusschwingung an der Erdoberfläche</translation>
    </message>
    <message>
        <source>Relative humidity for the ground</source>
        <translation>Relative Feuchte des Erdreichs</translation>
    </message>
    <message>
        <source>Capillary pressure of the surrounding ground</source>
        <translation>Kapillardruck des umgebenden Erdreichs</translation>
    </message>
    <message>
        <source>Use heat conduction model</source>
        <translation>Wärmeleitungsmodell verwenden</translation>
    </message>
    <message>
        <source>Use vapor diffusion exchange model</source>
        <translation>Modell für den Dampfdiffusionsaustausch verwenden</translation>
    </message>
    <message>
        <source>Use short-wave solar radiation model</source>
        <translation>Modell für kurzwellige Sonnenstrahlung verwenden</translation>
    </message>
    <message>
        <source>Use long-wave radiation exchange model</source>
        <translation>Modell für langwelligen Strahlungsaustausch verwenden</translation>
    </message>
    <message>
        <source>Use wind-driven-rain</source>
        <translation>Schlagregen verwenden</translation>
    </message>
    <message>
        <source>Use summer cooling / cap indoor temperature for adaptive indoor climate</source>
        <translation>Sommerkühlung / Begrenzung der Innentemperatur beim adaptiven Innenklima verwenden</translation>
    </message>
    <message>
        <source>Intermediate ASHRAE 160 case includes a jetted tub without automatic exhaust</source>
        <translation>Mittlerer Fall nach ASHRAE 160 mit Whirlpool ohne automatische Abluft</translation>
    </message>
    <message>
        <source>Intermediate ASHRAE 160 case has dehumidification</source>
        <translation>Mittlerer Fall nach ASHRAE 160 mit Entfeuchtung</translation>
    </message>
    <message>
        <source>Use liquid water transport exchange with surrounding ground</source>
        <translation>Flüssigwasseraustausch mit dem umgebenden Erdreich verwenden</translation>
    </message>
    <message>
        <source>Start time point.</source>
        <translation>Startzeitpunkt.</translation>
    </message>
    <message>
        <source>End time point.</source>
        <translation>Endzeitpunkt.</translation>
    </message>
    <message>
        <source>Duration (alternative to End).</source>
        <translation>Dauer (alternativ zum Ende).</translation>
    </message>
    <message>
        <source>StepSize.</source>
        <translation>StepSize.</translation>
    </message>
    <message>
        <source>Individual values of each selected element or side</source>
        <translation>Einzelwerte jedes gewählten Elements bzw. jeder gewählten Seite</translation>
    </message>
    <message>
        <source>Volume/area weighted average</source>
        <translation>Volumen-/flächengewichteter Mittelwert</translation>
    </message>
    <message>
        <source>Volume/area weighted integral</source>
        <translation>Volumen-/flächengewichtetes Integral</translation>
    </message>
    <message>
        <source>Minimum value in range</source>
        <translation>Minimalwert im Bereich</translation>
    </message>
    <message>
        <source>Maximum value in range</source>
        <translation>Maximalwert im Bereich</translation>
    </message>
    <message>
        <source>Write values as calculated at output times</source>
        <translation>Werte wie zu den Ausgabezeitpunkten berechnet schreiben</translation>
    </message>
    <message>
        <source>Average values in time (mean value of all values computed in last output step)</source>
        <translation>Zeitlicher Mittelwert (Mittel aller im letzten Ausgabeschritt berechneten Werte)</translation>
    </message>
    <message>
        <source>Integrate values in time</source>
        <translation>Werte über die Zeit integrieren</translation>
    </message>
    <message>
        <source>Minimum value in simulation interval</source>
        <translation>Minimalwert im Simulationsintervall</translation>
    </message>
    <message>
        <source>Maximum value in simulation interval</source>
        <translation>Maximalwert im Simulationsintervall</translation>
    </message>
    <message>
        <source>The maximum hygroscopic relative humidity, used for overhygroscopic moisture outputs formats.</source>
        <translation>Die maximale hygroskopische relative Feuchte, verwendet für Ausgabeformate überhygroskopischer Feuchte.</translation>
    </message>
    <message>
        <source>The reference temperature for thermal expansion calculation.</source>
        <translation>Die Referenztemperatur für die Berechnung der thermischen Dehnung.</translation>
    </message>
    <message>
        <source>The reference relative humidity for hygric expansion calculation.</source>
        <translation>Die relative Referenzfeuchte für die Berechnung der hygrischen Dehnung.</translation>
    </message>
    <message>
        <source>The number precision to use for ASCII output files.</source>
        <translation>Die Zahlengenauigkeit für ASCII-Ausgabedateien.</translation>
    </message>
    <message>
        <source>Maximum permitted time step for integration.</source>
        <translation>Maximal zulässiger Zeitschritt der Integration.</translation>
    </message>
    <message>
        <source>Minimum accepted time step, before solver aborts with error.</source>
        <translation>Minimal zulässiger Zeitschritt, bevor der Löser mit Fehler abbricht.</translation>
    </message>
    <message>
        <source>Initial time step</source>
        <translation>Anfangszeitschritt</translation>
    </message>
    <message>
        <source>Relative tolerance</source>
        <translation>Relative Toleranz</translation>
    </message>
    <message>
        <source>Absolute tolerance used for energy balance equation</source>
        <translation>Absolute Toleranz der Energiebilanzgleichung</translation>
    </message>
    <message>
        <source>Absolute tolerance used for moisture balance equation</source>
        <translation>Absolute Toleranz der Feuchtebilanzgleichung</translation>
    </message>
    <message>
        <source>Absolute tolerance used for air balance equation</source>
        <translation>Absolute Toleranz der Luftbilanzgleichung</translation>
    </message>
    <message>
        <source>Absolute tolerance used for salt balance equations</source>
        <translation>Absolute Toleranz der Salzbilanzgleichungen</translation>
    </message>
    <message>
        <source>Absolute tolerance used for VOC balance equations</source>
        <translation>Absolute Toleranz der VOC-Bilanzgleichungen</translation>
    </message>
    <message>
        <source>Coefficient reducing nonlinear equation solver convergence limit.</source>
        <translation>Faktor zur Verringerung der Konvergenzgrenze des nichtlinearen Gleichungslösers.</translation>
    </message>
    <message>
        <source>Coefficient reducing iterative equation solver convergence limit.</source>
        <translation>Faktor zur Verringerung der Konvergenzgrenze des iterativen Gleichungslösers.</translation>
    </message>
    <message>
        <source>Maximum order allowed for multi-step solver.</source>
        <translation>Maximal zulässige Ordnung des Mehrschrittverfahrens.</translation>
    </message>
    <message>
        <source>Maximum number of nonlinear iterations.</source>
        <translation>Maximale Anzahl nichtlinearer Iterationen.</translation>
    </message>
    <message>
        <source>Maximum dimension of Krylov subspace.</source>
        <translation>Maximale Dimension des Krylov-Unterraums.</translation>
    </message>
    <message>
        <source>Maximum band width to be used for band LES solver.</source>
        <translation>Maximale Bandbreite für den Band-Gleichungslöser.</translation>
    </message>
    <message>
        <source>Maximum band width to be used for banded preconditioner.</source>
        <translation>Maximale Bandbreite für den Band-Vorkonditionierer.</translation>
    </message>
    <message>
        <source>Maximum level of fill-in to be used for ILU preconditioner.</source>
        <translation>Maximale Auffüllstufe (Fill-in) für den ILU-Vorkonditionierer.</translation>
    </message>
    <message>
        <source>CVODE</source>
        <translation>CVODE</translation>
    </message>
    <message>
        <source>Explicit Euler Method</source>
        <translation>Explizites Euler-Verfahren</translation>
    </message>
    <message>
        <source>Implicit Euler Method</source>
        <translation>Implizites Euler-Verfahren</translation>
    </message>
    <message>
        <source>Alternating-Direction-Implicit Method</source>
        <translation>Alternating-Direction-Implicit-Verfahren (ADI)</translation>
    </message>
    <message>
        <source>Runge-Kutta DOPRI 4(7)</source>
        <translation>Runge-Kutta DOPRI 4(7)</translation>
    </message>
    <message>
        <source>Automatic selection</source>
        <translation>Automatische Auswahl</translation>
    </message>
    <message>
        <source>Block-Tridiagonal direct solver</source>
        <translation>Direkter Block-Tridiagonal-Löser</translation>
    </message>
    <message>
        <source>Band direct solver</source>
        <translation>Direkter Bandlöser</translation>
    </message>
    <message>
        <source>Dense direct solver</source>
        <translation>Direkter Löser für dicht besetzte Matrizen</translation>
    </message>
    <message>
        <source>Sparse direct solver (KLU)</source>
        <translation>Direkter Löser für dünn besetzte Matrizen (KLU)</translation>
    </message>
    <message>
        <source>GMRES iterative solver</source>
        <translation>Iterativer GMRES-Löser</translation>
    </message>
    <message>
        <source>BICGSTAB iterative solver</source>
        <translation>Iterativer BICGSTAB-Löser</translation>
    </message>
    <message>
        <source>Block-Tridiagonal preconditioner</source>
        <translation>Block-Tridiagonal-Vorkonditionierer</translation>
    </message>
    <message>
        <source>Banded preconditioner</source>
        <translation>Band-Vorkonditionierer</translation>
    </message>
    <message>
        <source>Incomplete LU preconditioner</source>
        <translation>Unvollständige LU-Zerlegung als Vorkonditionierer (ILU)</translation>
    </message>
    <message>
        <source>ADI preconditioner</source>
        <translation>ADI-Vorkonditionierer</translation>
    </message>
    <message>
        <source>Left and right side ADI preconditioner</source>
        <translation>Links- und rechtsseitiger ADI-Vorkonditionierer</translation>
    </message>
    <message>
        <source>ADI preconditioner (without reordering)</source>
        <translation>ADI-Vorkonditionierer (ohne Umordnung)</translation>
    </message>
    <message>
        <source>No preconditioner and no sparse Jacobian</source>
        <translation>Kein Vorkonditionierer und keine dünn besetzte Jacobi-Matrix</translation>
    </message>
    <message>
        <source>No preconditioner but with sparse Jacobian (EID)</source>
        <translation>Kein Vorkonditionierer, aber mit dünn besetzter Jacobi-Matrix (EID)</translation>
    </message>
    <message>
        <source>Thermal conductivity</source>
        <translation>Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Thermal conductivity in simulation direction Y</source>
        <translation>Wärmeleitfähigkeit in Simulationsrichtung Y</translation>
    </message>
    <message>
        <source>Thermal conductivity in simulation direction Z</source>
        <translation>Wärmeleitfähigkeit in Simulationsrichtung Z</translation>
    </message>
    <message>
        <source>Energy density</source>
        <translation>Energiedichte</translation>
    </message>
    <message>
        <source>Moisture mass density</source>
        <translation>Feuchtemassendichte</translation>
    </message>
    <message>
        <source>Overhygroscopic water mass density</source>
        <translation>Überhygroskopische Wassermassendichte</translation>
    </message>
    <message>
        <source>Liquid water mass density</source>
        <translation>Flüssigwassermassendichte</translation>
    </message>
    <message>
        <source>Water vapor mass density</source>
        <translation>Wasserdampfmassendichte</translation>
    </message>
    <message>
        <source>Gas mass density</source>
        <translation>Gasmassendichte</translation>
    </message>
    <message>
        <source>Ice mass density</source>
        <translation>Eismassendichte</translation>
    </message>
    <message>
        <source>Vapor mass density related to the gas volume</source>
        <translation>Dampfmassendichte bezogen auf das Gasvolumen</translation>
    </message>
    <message>
        <source>Liquid water content</source>
        <translation>Flüssigwassergehalt</translation>
    </message>
    <message>
        <source>Moisture content by mass</source>
        <translation>Massebezogener Feuchtegehalt</translation>
    </message>
    <message>
        <source>Degree of saturation</source>
        <translation>Sättigungsgrad</translation>
    </message>
    <message>
        <source>Degree of saturation above 30 percent</source>
        <translation>Sättigungsgrad über 30 Prozent</translation>
    </message>
    <message>
        <source>Liquid volume ratio</source>
        <translation>Flüssigvolumenanteil</translation>
    </message>
    <message>
        <source>Ice volume ratio</source>
        <translation>Eisvolumenanteil</translation>
    </message>
    <message>
        <source>Ice criterion according to DIN 4108-3</source>
        <translation>Eiskriterium nach DIN 4108-3</translation>
    </message>
    <message>
        <source>Liquid pressure</source>
        <translation>Flüssigkeitsdruck</translation>
    </message>
    <message>
        <source>Liquid pressure including gravity potential</source>
        <translation>Flüssigkeitsdruck inkl. Schwerepotential</translation>
    </message>
    <message>
        <source>Gas pressure</source>
        <translation>Gasdruck</translation>
    </message>
    <message>
        <source>Gas pressure offset from 101325 Pa</source>
        <translation>Gasdruckabweichung von 101325 Pa</translation>
    </message>
    <message>
        <source>Vapor pressure</source>
        <translation>Dampfdruck</translation>
    </message>
    <message>
        <source>Kirchhoff potential of liquid flux</source>
        <translation>Kirchhoff-Potential des Flüssigstroms</translation>
    </message>
    <message>
        <source>Liquid conductivity</source>
        <translation>Flüssigleitfähigkeit</translation>
    </message>
    <message>
        <source>Kirchhoff potential of liquid flux in simulation direction Y</source>
        <translation>Kirchhoff-Potential in Simulationsrichtung Y</translation>
    </message>
    <message>
        <source>Liquid conductivity in simulation direction Y</source>
        <translation>Flüssigleitfähigkeit in Simulationsrichtung Y</translation>
    </message>
    <message>
        <source>Kirchhoff potential of liquid flux in simulation direction Z</source>
        <translation>Kirchhoff-Potential in Simulationsrichtung Z</translation>
    </message>
    <message>
        <source>Liquid conductivity in simulation direction Z</source>
        <translation>Flüssigleitfähigkeit in Simulationsrichtung Z</translation>
    </message>
    <message>
        <source>Vapor permeability</source>
        <translation>Dampfpermeabilität</translation>
    </message>
    <message>
        <source>Vapor permeability in simulation direction Y</source>
        <translation>Dampfpermeabilität in Simulationsrichtung Y</translation>
    </message>
    <message>
        <source>Vapor permeability in simulation direction Z</source>
        <translation>Dampfpermeabilität in Simulationsrichtung Z</translation>
    </message>
    <message>
        <source>Air permeability</source>
        <translation>Luftpermeabilität</translation>
    </message>
    <message>
        <source>Air permeability in simulation direction Y</source>
        <translation>Luftpermeabilität in Simulationsrichtung Y</translation>
    </message>
    <message>
        <source>Air permeability in simulation direction Z</source>
        <translation>Luftpermeabilität in Simulationsrichtung Z</translation>
    </message>
    <message>
        <source>Magnitude of the air velocity</source>
        <translation>Betrag der Luftgeschwindigkeit</translation>
    </message>
    <message>
        <source>Activity of liquid water</source>
        <translation>Aktivität des flüssigen Wassers</translation>
    </message>
    <message>
        <source>Molality of dissolved salt species</source>
        <translation>Molalität der gelösten Salzspezies</translation>
    </message>
    <message>
        <source>Density of salt solution with respect to liquid volume</source>
        <translation>Dichte der Salzlösung bezogen auf das Flüssigvolumen</translation>
    </message>
    <message>
        <source>Mass density of salt solution with respect to REV</source>
        <translation>Massendichte der Salzlösung bezogen auf das REV</translation>
    </message>
    <message>
        <source>Diffusion coefficient of salt in porous material related to molality gradient</source>
        <translation>Salzdiffusionskoeffizient (Molalitätsgradient)</translation>
    </message>
    <message>
        <source>Partial pressure of VOC in the pore gas</source>
        <translation>Partialdruck der VOC im Porengas</translation>
    </message>
    <message>
        <source>VOC mass density related to the pore gas volume</source>
        <translation>VOC-Massendichte bezogen auf das Porengasvolumen</translation>
    </message>
    <message>
        <source>VOC mass density in the gas phase</source>
        <translation>VOC-Massendichte in der Gasphase</translation>
    </message>
    <message>
        <source>Adsorbed VOC mass density</source>
        <translation>Adsorbierte VOC-Massendichte</translation>
    </message>
    <message>
        <source>VOC permeability of the gas phase</source>
        <translation>VOC-Permeabilität der Gasphase</translation>
    </message>
    <message>
        <source>Thermal expansion</source>
        <translation>Thermische Dehnung</translation>
    </message>
    <message>
        <source>Hygric expansion</source>
        <translation>Hygrische Dehnung</translation>
    </message>
    <message>
        <source>Total expansion</source>
        <translation>Gesamtdehnung</translation>
    </message>
    <message>
        <source>Thermal expansion in direction X</source>
        <translation>Thermische Dehnung in Richtung X</translation>
    </message>
    <message>
        <source>Hygric expansion in direction X</source>
        <translation>Hygrische Dehnung in Richtung X</translation>
    </message>
    <message>
        <source>Total expansion in direction X</source>
        <translation>Gesamtdehnung in Richtung X</translation>
    </message>
    <message>
        <source>Thermal expansion in direction Y</source>
        <translation>Thermische Dehnung in Richtung Y</translation>
    </message>
    <message>
        <source>Hygric expansion in direction Y</source>
        <translation>Hygrische Dehnung in Richtung Y</translation>
    </message>
    <message>
        <source>Total expansion in direction Y</source>
        <translation>Gesamtdehnung in Richtung Y</translation>
    </message>
    <message>
        <source>Thermal expansion in direction Z</source>
        <translation>Thermische Dehnung in Richtung Z</translation>
    </message>
    <message>
        <source>Hygric expansion in direction Z</source>
        <translation>Hygrische Dehnung in Richtung Z</translation>
    </message>
    <message>
        <source>Total expansion in direction Z</source>
        <translation>Gesamtdehnung in Richtung Z</translation>
    </message>
    <message>
        <source>Heat conduction flux</source>
        <translation>Wärmeleitungsstrom</translation>
    </message>
    <message>
        <source>Enthalpy flux by liquid convection</source>
        <translation>Enthalpiestrom durch Flüssigkonvektion</translation>
    </message>
    <message>
        <source>Enthalpy flux by vapor convection</source>
        <translation>Enthalpiestrom durch Dampfkonvektion</translation>
    </message>
    <message>
        <source>Enthalpy flux by vapor diffusion</source>
        <translation>Enthalpiestrom durch Dampfdiffusion</translation>
    </message>
    <message>
        <source>Enthalpy flux by air convection</source>
        <translation>Enthalpiestrom durch Luftkonvektion</translation>
    </message>
    <message>
        <source>Enthalpy flux by salt diffusion</source>
        <translation>Enthalpiestrom durch Salzdiffusion</translation>
    </message>
    <message>
        <source>Enthalpy flux by salt convection</source>
        <translation>Enthalpiestrom durch Salzkonvektion</translation>
    </message>
    <message>
        <source>Liquid water flux</source>
        <translation>Flüssigwasserstrom</translation>
    </message>
    <message>
        <source>Vapor diffusion flux</source>
        <translation>Dampfdiffusionsstrom</translation>
    </message>
    <message>
        <source>Vapor flux by air convection</source>
        <translation>Dampfstrom durch Luftkonvektion</translation>
    </message>
    <message>
        <source>Dry air mass flux</source>
        <translation>Massenstrom trockener Luft</translation>
    </message>
    <message>
        <source>Salt diffusion flux</source>
        <translation>Salzdiffusionsstrom</translation>
    </message>
    <message>
        <source>Salt flux by liquid convection</source>
        <translation>Salzstrom durch Flüssigkonvektion</translation>
    </message>
    <message>
        <source>VOC diffusion flux</source>
        <translation>VOC-Diffusionsstrom</translation>
    </message>
    <message>
        <source>VOC flux by air convection</source>
        <translation>VOC-Strom durch Luftkonvektion</translation>
    </message>
    <message>
        <source>Absorbed direct short-wave radiation</source>
        <translation>Absorbierte direkte kurzwellige Strahlung</translation>
    </message>
    <message>
        <source>Absorbed diffuse short-wave radiation</source>
        <translation>Absorbierte diffuse kurzwellige Strahlung</translation>
    </message>
    <message>
        <source>Absorbed global short-wave radiation</source>
        <translation>Absorbierte kurzwellige Globalstrahlung</translation>
    </message>
    <message>
        <source>Net long-wave radiation gain</source>
        <translation>Netto-Gewinn aus langwelliger Strahlung</translation>
    </message>
    <message>
        <source>Rain flux absorbed from surface</source>
        <translation>Von der Oberfläche aufgenommener Regenstrom</translation>
    </message>
    <message>
        <source>Rain flux normal to the surface</source>
        <translation>Regenstrom normal zur Oberfläche</translation>
    </message>
    <message>
        <source>Rain flux enthalpy</source>
        <translation>Enthalpie des Regenstroms</translation>
    </message>
    <message>
        <source>Heat flux due to cooling by runoff</source>
        <translation>Wärmestrom durch Kühlung infolge Ablaufwasser</translation>
    </message>
    <message>
        <source>Surface heat conduction gain</source>
        <translation>Wärmeleitungsgewinn an der Oberfläche</translation>
    </message>
    <message>
        <source>Surface heat conduction loss</source>
        <translation>Wärmeleitungsverlust an der Oberfläche</translation>
    </message>
    <message>
        <source>Source: Thermal load/Heat gain</source>
        <translation>Quelle: Wärmelast/Wärmegewinn</translation>
    </message>
    <message>
        <source>Source: Long-wave radiation exchange</source>
        <translation>Quelle: Langwelliger Strahlungsaustausch</translation>
    </message>
    <message>
        <source>Source: Thermal load by air change</source>
        <translation>Quelle: Wärmelast durch Luftwechsel</translation>
    </message>
    <message>
        <source>Source: Moisture load by air change</source>
        <translation>Quelle: Feuchtelast durch Luftwechsel</translation>
    </message>
    <message>
        <source>Source: Enthalpy of the moisture load by air change</source>
        <translation>Quelle: Enthalpie der Feuchtelast durch Luftwechsel</translation>
    </message>
    <message>
        <source>Source: Moisture load by convection (WTA model)</source>
        <translation>Quelle: Feuchtelast durch Konvektion (WTA-Modell)</translation>
    </message>
    <message>
        <source>Source: Enthalpy of the moisture load by convection (WTA model)</source>
        <translation>Quelle: Enthalpie Feuchtelast durch Konvektion (WTA)</translation>
    </message>
    <message>
        <source>Source: Moisture load/Liquid water gain</source>
        <translation>Quelle: Feuchtelast/Flüssigwassergewinn</translation>
    </message>
    <message>
        <source>Source: Enthalpy associated with moisture load</source>
        <translation>Quelle: Enthalpie der Feuchtelast</translation>
    </message>
    <message>
        <source>Source: Mass production rate of bound water from dissolved salt</source>
        <translation>Quelle: Kristallwasserbildung aus gelöstem Salz</translation>
    </message>
    <message>
        <source>Source: Enthalpy associated with isothermal dissolution/crystallization of salt</source>
        <translation>Quelle: Lösungs-/Kristallisationsenthalpie von Salz</translation>
    </message>
    <message>
        <source>Source: Thermal load/heat gain due to imposed ground water flow</source>
        <translation>Quelle: Wärmelast durch Grundwasserströmung</translation>
    </message>
    <message>
        <source>Source: Thermal load/heat gain due to water convection</source>
        <translation>Quelle: Wärmelast/Wärmegewinn durch Wasserkonvektion</translation>
    </message>
    <message>
        <source>Source: VOC adsorption rate</source>
        <translation>Quelle: VOC-Adsorptionsrate</translation>
    </message>
    <message>
        <source>Source: VOC desorption rate</source>
        <translation>Quelle: VOC-Desorptionsrate</translation>
    </message>
    <message>
        <source>Source: VOC load by air change</source>
        <translation>Quelle: VOC-Last durch Luftwechsel</translation>
    </message>
    <message>
        <source>Source: VOC source</source>
        <translation>Quelle: VOC-Quelle</translation>
    </message>
    <message>
        <source>Source: Moisture load/Liquid water gain due to rain penetration</source>
        <translation>Quelle: Feuchtelast durch eindringenden Regen</translation>
    </message>
    <message>
        <source>Source: Enthalpy associated with moisture load/Liquid water gain due to rain penetration</source>
        <translation>Quelle: Enthalpie des eindringenden Regens</translation>
    </message>
    <message>
        <source>Source: Thermal load by absorbed radiation</source>
        <translation>Quelle: Wärmelast durch absorbierte Strahlung</translation>
    </message>
    <message>
        <source>Source: Thermal load by heat exchanger</source>
        <translation>Quelle: Wärmelast durch Wärmeübertrager</translation>
    </message>
    <message>
        <source>Source volume absorption: radiation leaving the absorbing range</source>
        <translation>Quelle Volumenabsorption: austretende Strahlung</translation>
    </message>
    <message>
        <source>Source water convection: calculated convection velocity</source>
        <translation>Quelle Wasserkonvektion: berechnete Geschwindigkeit</translation>
    </message>
    <message>
        <source>Source water convection: used convection velocity</source>
        <translation>Quelle Wasserkonvektion: verwendete Geschwindigkeit</translation>
    </message>
    <message>
        <source>Source water convection: density difference in an element</source>
        <translation>Quelle Wasserkonvektion: Dichtedifferenz im Element</translation>
    </message>
    <message>
        <source>Total mass density of liquid water, water vapor and ice</source>
        <translation>Gesamtmassendichte von Wasser, Wasserdampf und Eis</translation>
    </message>
    <message>
        <source>Percentage over 30% of pore space filled with liquid and temperature below -5°C</source>
        <translation>Porenfüllung über 30% bei Temperatur unter -5°C</translation>
    </message>
    <message>
        <source>Capillary pressure (negative)</source>
        <translation>Kapillardruck (negativ)</translation>
    </message>
    <message>
        <source>Water vapor diffusion mass flux</source>
        <translation>Wasserdampfdiffusionsstrom</translation>
    </message>
    <message>
        <source>Long Wave Radiation</source>
        <translation>Langwellige Strahlung</translation>
    </message>
    <message>
        <source>Source: VOC mass production rate due to predefined emission source</source>
        <translation>Quelle: VOC-Emissionsrate der vorgegebenen Quelle</translation>
    </message>
    <message>
        <source>Foil name</source>
        <translation>Folienname</translation>
    </message>
    <message>
        <source>Material ID for sd-value and/or sd+(rh)</source>
        <translation>Material-ID für den sd-Wert und/oder sd+(rh)</translation>
    </message>
    <message>
        <source>Material ID for sd-(rh)</source>
        <translation>Material-ID für sd-(rh)</translation>
    </message>
    <message>
        <source>Some comments and explanations.</source>
        <translation>Anmerkungen und Erläuterungen.</translation>
    </message>
    <message>
        <source>sd-value</source>
        <translation>sd-Wert</translation>
    </message>
    <message>
        <source>Name used in simulation software</source>
        <translation>In der Simulationssoftware verwendeter Name</translation>
    </message>
    <message>
        <source>Short description of the product or material</source>
        <translation>Kurzbeschreibung des Produkts oder Materials</translation>
    </message>
    <message>
        <source>Context or location of sample supply</source>
        <translation>Herkunft oder Ort der Probenbereitstellung</translation>
    </message>
    <message>
        <source>Variant of tested sample. Context of sampling</source>
        <translation>Variante der geprüften Probe. Herkunft der Probenahme</translation>
    </message>
    <message>
        <source>Conditions before testing and additional sample preparation in lab.</source>
        <translation>Bedingungen vor der Prüfung und zusätzliche Probenvorbereitung im Labor.</translation>
    </message>
    <message>
        <source>Sample condition before testing</source>
        <translation>Zustand der Probe vor der Prüfung</translation>
    </message>
    <message>
        <source>Which laboratory tests are performed</source>
        <translation>Welche Laborprüfungen durchgeführt werden</translation>
    </message>
    <message>
        <source>Id of the test report with source, institute or provider</source>
        <translation>Kennung des Prüfberichts mit Quelle, Institut oder Lieferant</translation>
    </message>
    <message>
        <source>Notes for use of the material at the building site</source>
        <translation>Hinweise zur Verwendung des Materials auf der Baustelle</translation>
    </message>
    <message>
        <source>Updates after finishing the tests</source>
        <translation>Aktualisierungen nach Abschluss der Prüfungen</translation>
    </message>
    <message>
        <source>Name of sample image file</source>
        <translation>Name der Bilddatei der Probe</translation>
    </message>
    <message>
        <source>Description of additional measures before simulation of tests</source>
        <translation>Beschreibung zusätzlicher Maßnahmen vor der Simulation der Prüfungen</translation>
    </message>
    <message>
        <source>Notes from manufacturer</source>
        <translation>Hinweise des Herstellers</translation>
    </message>
    <message>
        <source>Material is air.</source>
        <translation>Material ist Luft.</translation>
    </message>
    <message>
        <source>No gas transport through the material possible.</source>
        <translation>Kein Gastransport durch das Material möglich.</translation>
    </message>
    <message>
        <source>No water vapor transport through the material.</source>
        <translation>Kein Wasserdampftransport durch das Material.</translation>
    </message>
    <message>
        <source>No liquid water transport through the materials.</source>
        <translation>Kein Flüssigwassertransport durch das Material.</translation>
    </message>
    <message>
        <source>Material is wood (timber)</source>
        <translation>Material ist Holz (Vollholz)</translation>
    </message>
    <message>
        <source>Material is based on wood (e.g. wood fiber board)</source>
        <translation>Material auf Holzbasis (z. B. Holzfaserplatte)</translation>
    </message>
    <message>
        <source>Material is a foil or vapor retarder. See in comments for additional informations.</source>
        <translation>Material ist eine Folie oder Dampfbremse. Weitere Informationen siehe Kommentare.</translation>
    </message>
    <message>
        <source>Material is liquid under normal conditions (e.g. water).</source>
        <translation>Material ist unter Normalbedingungen flüssig (z. B. Wasser).</translation>
    </message>
    <message>
        <source>Liquid water transport is only valid when gravity and y-direction transport are enabled.</source>
        <translation>Flüssigwassertransport gilt nur, wenn Schwerkraft und Transport in y-Richtung aktiviert sind.</translation>
    </message>
    <message>
        <source>casted and cutted by producer</source>
        <translation>vom Hersteller gegossen und geschnitten</translation>
    </message>
    <message>
        <source>casted by producer</source>
        <translation>vom Hersteller gegossen</translation>
    </message>
    <message>
        <source>casted and cutted by KOR</source>
        <translation>von KOR gegossen und geschnitten</translation>
    </message>
    <message>
        <source>casted by KOR</source>
        <translation>von KOR gegossen</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 no, DIN 1356-1 8.1</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 keine, DIN 1356-1 8.1</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN4</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN4</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN5</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN5</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN47</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN47</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN46</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN46</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN41</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN41</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN21</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN21</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN22</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN22</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SM</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SM</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 no, DIN 1356-1 8.10</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 keine, DIN 1356-1 8.10</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN55</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN55</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN59</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN59</translation>
    </message>
    <message>
        <source>code according DIN ISO 128-50 SN24</source>
        <translation>Kennzeichnung nach DIN ISO 128-50 SN24</translation>
    </message>
    <message>
        <source>Bulk density of dry material</source>
        <translation>Rohdichte des trockenen Materials</translation>
    </message>
    <message>
        <source>Specific heat capacity of dry material</source>
        <translation>Spezifische Wärmekapazität des trockenen Materials</translation>
    </message>
    <message>
        <source>Open porosity</source>
        <translation>Offene Porosität</translation>
    </message>
    <message>
        <source>Effective saturation (long term process)</source>
        <translation>Effektive Sättigung (Langzeitprozess)</translation>
    </message>
    <message>
        <source>Capillary saturation content (short term process)</source>
        <translation>Kapillarer Sättigungsgehalt (Kurzzeitprozess)</translation>
    </message>
    <message>
        <source>Maxiumum moisture content allowed (material must not get wet)</source>
        <translation>Maximal zulässiger Feuchtegehalt (Material darf nicht nass werden)</translation>
    </message>
    <message>
        <source>Hygroscopic sorption value at RH=80%</source>
        <translation>Hygroskopischer Sorptionswert bei RH=80%</translation>
    </message>
    <message>
        <source>Thermal conductivity (dry)</source>
        <translation>Wärmeleitfähigkeit (trocken)</translation>
    </message>
    <message>
        <source>Water uptake coefficient</source>
        <translation>Wasseraufnahmekoeffizient</translation>
    </message>
    <message>
        <source>Water vapor diffusion resistance factor</source>
        <translation>Wasserdampf-Diffusionswiderstandszahl</translation>
    </message>
    <message>
        <source>Diffusion equivalent air layer thickness</source>
        <translation>Diffusionsäquivalente Luftschichtdicke</translation>
    </message>
    <message>
        <source>Liquid water conductivity at effective saturation</source>
        <translation>Flüssigwasserleitfähigkeit bei effektiver Sättigung</translation>
    </message>
    <message>
        <source>Liquid water diffusivity at effective saturation</source>
        <translation>Flüssigwasserdiffusivität bei effektiver Sättigung</translation>
    </message>
    <message>
        <source>Thermal conductivity (dry) in material direction v</source>
        <translation>Wärmeleitfähigkeit (trocken) in Materialrichtung v</translation>
    </message>
    <message>
        <source>Water uptake coefficient in material direction v</source>
        <translation>Wasseraufnahmekoeffizient in Materialrichtung v</translation>
    </message>
    <message>
        <source>Water vapor diffusion resistance factor in material direction v</source>
        <translation>Wasserdampf-Diffusionswiderstandszahl in Materialrichtung v</translation>
    </message>
    <message>
        <source>Diffusion equivalent air layer thickness in material direction v</source>
        <translation>Diffusionsäquivalente Luftschichtdicke in Materialrichtung v</translation>
    </message>
    <message>
        <source>Liquid water conductivity at effective saturation in material direction v</source>
        <translation>Flüssigwasserleitfähigkeit bei effektiver Sättigung in Materialrichtung v</translation>
    </message>
    <message>
        <source>Liquid water diffusivity at effective saturation in material direction v</source>
        <translation>Flüssigwasserdiffusivität bei effektiver Sättigung in Materialrichtung v</translation>
    </message>
    <message>
        <source>Air permeability in material direction v</source>
        <translation>Luftpermeabilität in Materialrichtung v</translation>
    </message>
    <message>
        <source>Thermal conductivity (dry) in material direction w</source>
        <translation>Wärmeleitfähigkeit (trocken) in Materialrichtung w</translation>
    </message>
    <message>
        <source>Water uptake coefficient in material direction w</source>
        <translation>Wasseraufnahmekoeffizient in Materialrichtung w</translation>
    </message>
    <message>
        <source>Water vapor diffusion resistance factor in material direction w</source>
        <translation>Wasserdampf-Diffusionswiderstandszahl in Materialrichtung w</translation>
    </message>
    <message>
        <source>Diffusion equivalent air layer thickness in material direction w</source>
        <translation>Diffusionsäquivalente Luftschichtdicke in Materialrichtung w</translation>
    </message>
    <message>
        <source>Liquid water conductivity at effective saturation in material direction w</source>
        <translation>Flüssigwasserleitfähigkeit bei effektiver Sättigung in Materialrichtung w</translation>
    </message>
    <message>
        <source>Liquid water diffusivity at effective saturation in material direction w</source>
        <translation>Flüssigwasserdiffusivität bei effektiver Sättigung in Materialrichtung w</translation>
    </message>
    <message>
        <source>Air permeability in material direction w</source>
        <translation>Luftpermeabilität in Materialrichtung w</translation>
    </message>
    <message>
        <source>Design value of thermal conductivity</source>
        <translation>Bemessungswert der Wärmeleitfähigkeit</translation>
    </message>
    <message>
        <source>Thermal expansion coefficient</source>
        <translation>Wärmeausdehnungskoeffizient</translation>
    </message>
    <message>
        <source>Hygric expansion coefficient (volumetric moisture content)</source>
        <translation>Hygrischer Dehnungskoeffizient (volumetrischer Feuchtegehalt)</translation>
    </message>
    <message>
        <source>Fiber saturation point (wood)</source>
        <translation>Fasersättigungspunkt (Holz)</translation>
    </message>
    <message>
        <source>Thermal expansion coefficient in material direction v</source>
        <translation>Wärmeausdehnungskoeffizient in Materialrichtung v</translation>
    </message>
    <message>
        <source>Hygric expansion coefficient (volumetric moisture content) in material direction v</source>
        <translation>Hygrischer Dehnungskoeffizient (volumetrischer Feuchtegehalt) in Materialrichtung v</translation>
    </message>
    <message>
        <source>Thermal expansion coefficient in material direction w</source>
        <translation>Wärmeausdehnungskoeffizient in Materialrichtung w</translation>
    </message>
    <message>
        <source>Hygric expansion coefficient (volumetric moisture content) in material direction w</source>
        <translation>Hygrischer Dehnungskoeffizient (volumetrischer Feuchtegehalt) in Materialrichtung w</translation>
    </message>
    <message>
        <source>Invalid Category</source>
        <translation>Ungültige Kategorie</translation>
    </message>
    <message>
        <source>Coating</source>
        <translation>Beschichtung</translation>
    </message>
    <message>
        <source>Plaster and mortar</source>
        <translation>Putz und Mörtel</translation>
    </message>
    <message>
        <source>Building brick</source>
        <translation>Mauersteine</translation>
    </message>
    <message>
        <source>Natural stones</source>
        <translation>Natursteine</translation>
    </message>
    <message>
        <source>Concrete containing building materials</source>
        <translation>Betonhaltige Baustoffe</translation>
    </message>
    <message>
        <source>Insulation materials</source>
        <translation>Dämmstoffe</translation>
    </message>
    <message>
        <source>Building boards</source>
        <translation>Bauplatten</translation>
    </message>
    <message>
        <source>Timber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Natural materials</source>
        <translation>Naturbaustoffe</translation>
    </message>
    <message>
        <source>Soil</source>
        <translation>Erdreich</translation>
    </message>
    <message>
        <source>Cladding panels and ceramic tiles</source>
        <translation>Bekleidungsplatten und keramische Fliesen</translation>
    </message>
    <message>
        <source>Foils and waterproofing products</source>
        <translation>Folien und Abdichtungsprodukte</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Mass</source>
        <translation>Masse</translation>
    </message>
    <message>
        <source>Boundary Temperature</source>
        <translation>Randtemperatur</translation>
    </message>
    <message>
        <source>Boundary Relative Humidity</source>
        <translation>Relative Feuchte am Rand</translation>
    </message>
    <message>
        <source>Boundary  Relative Humidity</source>
        <translation>Relative Feuchte am Rand</translation>
    </message>
    <message>
        <source>Sample Temperature</source>
        <translation>Probentemperatur</translation>
    </message>
    <message>
        <source>K_l(Thetal)</source>
        <translation>K_l(Thetal)</translation>
    </message>
    <message>
        <source>Gauss MRC-Model</source>
        <translation>Gauß-MRC-Modell</translation>
    </message>
    <message>
        <source>van Genuchten MRC-Model</source>
        <translation>van-Genuchten-MRC-Modell</translation>
    </message>
    <message>
        <source>Serial Parallel vapor transport model</source>
        <translation>Serielles/paralleles Dampftransportmodell</translation>
    </message>
</context>
<context>
    <name>PlotwiseApplication</name>
    <message>
        <source>The program takes one argument, the session file (or a result directory); it was given: %1</source>
        <translation>Das Programm erwartet ein Argument, die Sitzungsdatei (oder ein Ergebnisverzeichnis); übergeben wurde: %1</translation>
    </message>
</context>
<context>
    <name>PlotwiseColorMapView</name>
    <message>
        <source>Slice across</source>
        <translation>Schnitt quer zu</translation>
    </message>
    <message>
        <source>index </source>
        <translation>Index </translation>
    </message>
    <message>
        <source>Colour range over all times</source>
        <translation>Farbbereich über alle Zeiten</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Select an output file of a 2D or 3D field.</source>
        <translation>Wählen Sie die Ausgabedatei eines 2D- oder 3D-Feldes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no 2D or 3D field.</source>
        <translation>&apos;%1&apos; enthält kein 2D- oder 3D-Feld.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no time points yet.</source>
        <translation>&apos;%1&apos; enthält noch keine Zeitpunkte.</translation>
    </message>
    <message>
        <source>The field spans %1 x %2 grid cells, more than a colour map shows (%3).</source>
        <translation>Das Feld überspannt %1 x %2 Gitterzellen, mehr als eine Farbkarte zeigt (%3).</translation>
    </message>
    <message>
        <source>Coordinate %1 [m]</source>
        <translation>Koordinate %1 [m]</translation>
    </message>
    <message>
        <source>The session&apos;s chart of this file cannot be applied: %1</source>
        <translation>Das Diagramm der Sitzung für diese Datei lässt sich nicht anwenden: %1</translation>
    </message>
</context>
<context>
    <name>PlotwiseZoomButton</name>
    <message>
        <source>Whole chart</source>
        <translation>Ganzes Diagramm</translation>
    </message>
    <message>
        <source>Zoom: drag a rectangle with the left mouse button, or turn the mouse wheel. A right click goes one step back; this button shows the whole chart again.</source>
        <translation>Zoomen: ein Rechteck mit der linken Maustaste ziehen oder das Mausrad drehen. Ein Rechtsklick geht einen Schritt zurück; dieser Knopf zeigt wieder das ganze Diagramm.</translation>
    </message>
</context>
<context>
    <name>PlotwiseMainWindow</name>
    <message>
        <source>Plotwise &amp;help</source>
        <translation>Plotwise-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Plotwise help</source>
        <translation>Plotwise-Hilfe</translation>
    </message>
    <message>
        <source>The help page &apos;%1&apos; is not installed.</source>
        <translation>Die Hilfeseite &apos;%1&apos; ist nicht installiert.</translation>
    </message>
    <message>
        <source>No program could be started to show the help page &apos;%1&apos;.</source>
        <translation>Es ließ sich kein Programm starten, das die Hilfeseite &apos;%1&apos; zeigt.</translation>
    </message>
    <message>
        <source>&amp;Export chart (PNG, PDF, SVG)...</source>
        <translation>Diagramm &amp;exportieren (PNG, PDF, SVG)...</translation>
    </message>
    <message>
        <source>Charts are exported as PNG, JPG, BMP, PDF or SVG files (name ending in .png, .jpg, .bmp, .pdf or .svg).</source>
        <translation>Diagramme werden als PNG-, JPG-, BMP-, PDF- oder SVG-Dateien exportiert (Name endet auf .png, .jpg, .bmp, .pdf oder .svg).</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be written: the folder &apos;%2&apos; does not exist or cannot be written.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden: der Ordner &apos;%2&apos; existiert nicht oder ist nicht beschreibbar.</translation>
    </message>
    <message>
        <source>The size of the picture must be positive.</source>
        <translation>Die Größe des Bildes muss positiv sein.</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Show the solver&apos;s &amp;internal files</source>
        <translation>&amp;Interne Dateien des Solvers zeigen</translation>
    </message>
    <message>
        <source>Plotwise - results of Hygrion</source>
        <translation>Plotwise - Ergebnisse von Hygrion</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Time series</source>
        <translation>Zeitverlauf</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Colour map</source>
        <translation>Farbkarte</translation>
    </message>
    <message>
        <source>Time series of the selected file at:</source>
        <translation>Zeitverlauf der gewählten Datei an:</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open session...</source>
        <translation>Sitzung ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open result &amp;directory...</source>
        <translation>Ergebnis&amp;verzeichnis öffnen...</translation>
    </message>
    <message>
        <source>&amp;Reload</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>Export chart data as &amp;CSV...</source>
        <translation>Diagrammdaten als &amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>No session is open. Start the post-processing from Hygrion6, or open a session file (File &gt; Open session) or a result directory.</source>
        <translation>Es ist keine Sitzung geöffnet. Starten Sie die Nachbearbeitung aus Hygrion6 oder öffnen Sie eine Sitzungsdatei (Datei &gt; Sitzung öffnen) oder ein Ergebnisverzeichnis.</translation>
    </message>
    <message>
        <source>The session file cannot be read, so no results are shown.
%1</source>
        <translation>Die Sitzungsdatei lässt sich nicht lesen, daher werden keine Ergebnisse gezeigt.
%1</translation>
    </message>
    <message>
        <source>Plotwise - %1</source>
        <translation>Plotwise - %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no directory.</source>
        <translation>&apos;%1&apos; ist kein Verzeichnis.</translation>
    </message>
    <message>
        <source>The session file cannot be read any more; its directories as read before are shown.
%1</source>
        <translation>Die Sitzungsdatei lässt sich nicht mehr lesen; ihre Verzeichnisse werden gezeigt, wie sie zuvor gelesen wurden.
%1</translation>
    </message>
    <message>
        <source>Colour-map charts of the session</source>
        <translation>Farbkarten der Sitzung</translation>
    </message>
    <message>
        <source>The output file &apos;%1&apos; is not there.</source>
        <translation>Die Ausgabedatei &apos;%1&apos; ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The session names no result directory.</source>
        <translation>Die Sitzung nennt kein Ergebnisverzeichnis.</translation>
    </message>
    <message>
        <source>Nothing is written into a result directory: the solver clears it before its next run. Choose another folder.</source>
        <translation>In ein Ergebnisverzeichnis wird nichts geschrieben: der Solver leert es vor seiner nächsten Rechnung. Wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be written.</source>
        <translation>Die Datei &apos;%1&apos; lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>The chart shows no data.</source>
        <translation>Das Diagramm zeigt keine Daten.</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; cannot be written: %2</source>
        <translation>Die Datei &apos;%1&apos; lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Export chart data as CSV</source>
        <translation>Diagrammdaten als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Open session</source>
        <translation>Sitzung öffnen</translation>
    </message>
    <message>
        <source>Plotwise session files (*.t4);;All files (*)</source>
        <translation>Plotwise-Sitzungsdateien (*.t4);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open result directory</source>
        <translation>Ergebnisverzeichnis öffnen</translation>
    </message>
    <message>
        <source>About Plotwise</source>
        <translation>Über Plotwise</translation>
    </message>
    <message>
        <source>Plotwise shows the results of Hygrion simulations: values over time, profiles and colour maps of the output files in a result directory. It only reads them.</source>
        <translation>Plotwise zeigt die Ergebnisse von Hygrion-Simulationen: Werte über der Zeit, Profile und Farbkarten der Ausgabedateien eines Ergebnisverzeichnisses. Es liest sie nur.</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Values of elements</source>
        <translation>Werte der Elemente</translation>
    </message>
    <message>
        <source>Flux</source>
        <translation>Fluss</translation>
    </message>
    <message>
        <source>Values of sides between elements or at a boundary</source>
        <translation>Werte der Seiten zwischen Elementen oder an einem Rand</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>Values of reference quantities</source>
        <translation>Werte von Referenzgrößen</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzelwerte</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Integral</source>
        <translation>Integral</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>PlotwiseOutputFile</name>
    <message>
        <source>Element %1 at %2</source>
        <translation>Element %1 bei %2</translation>
    </message>
    <message>
        <source>Side %1 at %2</source>
        <translation>Seite %1 bei %2</translation>
    </message>
    <message>
        <source>Summation flux for balance equation Heat</source>
        <translation>Summenstrom der Energiebilanzgleichung</translation>
    </message>
    <message>
        <source>Summation flux for balance equation Moisture</source>
        <translation>Summenstrom der Feuchtebilanzgleichung</translation>
    </message>
    <message>
        <source>Summation flux for balance equation Air</source>
        <translation>Summenstrom der Luftbilanzgleichung</translation>
    </message>
    <message>
        <source>Summation flux for balance equation Salt</source>
        <translation>Summenstrom der Salzbilanzgleichung</translation>
    </message>
    <message>
        <source>Summation flux for balance equation PollutantSolid</source>
        <translation>Summenstrom der Schadstoffbilanzgleichung</translation>
    </message>
    <message>
        <source>Summation source for balance equation Heat</source>
        <translation>Summenquelle der Energiebilanzgleichung</translation>
    </message>
    <message>
        <source>Summation source for balance equation Moisture</source>
        <translation>Summenquelle der Feuchtebilanzgleichung</translation>
    </message>
    <message>
        <source>Summation source for balance equation Air</source>
        <translation>Summenquelle der Luftbilanzgleichung</translation>
    </message>
    <message>
        <source>Summation source for balance equation Salt</source>
        <translation>Summenquelle der Salzbilanzgleichung</translation>
    </message>
    <message>
        <source>Summation source for balance equation PollutantEmission</source>
        <translation>Summenquelle der Schadstoffbilanzgleichung</translation>
    </message>
    <message>
        <source>%1, integral</source>
        <translation>%1, Integral</translation>
    </message>
    <message>
        <source>The geometry file &apos;%1&apos; is missing.</source>
        <translation>Die Geometriedatei &apos;%1&apos; fehlt.</translation>
    </message>
    <message>
        <source>The geometry file &apos;%1&apos; cannot be read: %2</source>
        <translation>Die Geometriedatei &apos;%1&apos; lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>The header is incomplete: it lacks the type, space type or time type (the file may be cut short).</source>
        <translation>Der Dateikopf ist unvollständig: Typ, Raum- oder Zeittyp fehlen (die Datei ist womöglich abgeschnitten).</translation>
    </message>
    <message>
        <source>The header names no values per time point (the file may be cut short).</source>
        <translation>Der Dateikopf nennt keine Werte je Zeitpunkt (die Datei ist womöglich abgeschnitten).</translation>
    </message>
    <message>
        <source>Only time series can be drawn.</source>
        <translation>Nur Zeitverläufe lassen sich zeichnen.</translation>
    </message>
    <message>
        <source>Number %1 lies outside the geometry file&apos;s table of %2 entries. Only time series can be drawn.</source>
        <translation>Die Nummer %1 liegt außerhalb der Tabelle der Geometriedatei mit %2 Einträgen. Nur Zeitverläufe lassen sich zeichnen.</translation>
    </message>
    <message>
        <source>The file ends inside the row at time %1; that row is left out (the solver may still be writing the file, or it was cut short).</source>
        <translation>Die Datei endet innerhalb der Zeile zur Zeit %1; diese Zeile bleibt weg (der Solver schreibt die Datei womöglich noch, oder sie wurde abgeschnitten).</translation>
    </message>
    <message>
        <source>The file was written anew with another header; reload the list.</source>
        <translation>Die Datei wurde mit einem anderen Dateikopf neu geschrieben; laden Sie die Liste neu.</translation>
    </message>
    <message>
        <source>Side %1 (%2)</source>
        <translation>Seite %1 (%2)</translation>
    </message>
    <message>
        <source>Element %1 (%2)</source>
        <translation>Element %1 (%2)</translation>
    </message>
    <message>
        <source>Value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>2D field</source>
        <translation>2D-Feld</translation>
    </message>
    <message>
        <source>3D field</source>
        <translation>3D-Feld</translation>
    </message>
    <message>
        <source>Time series</source>
        <translation>Zeitverlauf</translation>
    </message>
</context>
<context>
    <name>PlotwiseProfileView</name>
    <message>
        <source>Select an output file of a profile (values along one direction of the construction) or of a 2D field.</source>
        <translation>Wählen Sie die Ausgabedatei eines Profils (Werte entlang einer Richtung der Konstruktion) oder eines 2D-Feldes.</translation>
    </message>
    <message>
        <source>Along the row (%1)</source>
        <translation>Entlang der Zeile (%1)</translation>
    </message>
    <message>
        <source>Along the column (%1)</source>
        <translation>Entlang der Spalte (%1)</translation>
    </message>
    <message>
        <source>through element %1 at %2 = %3 m (click a cell of the colour map for another)</source>
        <translation>durch Element %1 bei %2 = %3 m (für ein anderes eine Zelle der Farbkarte anklicken)</translation>
    </message>
    <message>
        <source>Minimum and maximum over all times</source>
        <translation>Minimum und Maximum über alle Zeiten</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no profile.</source>
        <translation>&apos;%1&apos; enthält kein Profil.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no time points yet.</source>
        <translation>&apos;%1&apos; enthält noch keine Zeitpunkte.</translation>
    </message>
    <message>
        <source>Minimum over all times</source>
        <translation>Minimum über alle Zeiten</translation>
    </message>
    <message>
        <source>Maximum over all times</source>
        <translation>Maximum über alle Zeiten</translation>
    </message>
    <message>
        <source>Coordinate %1 [m]</source>
        <translation>Koordinate %1 [m]</translation>
    </message>
    <message>
        <source>Minimum over all times [%1]</source>
        <translation>Minimum über alle Zeiten [%1]</translation>
    </message>
    <message>
        <source>Maximum over all times [%1]</source>
        <translation>Maximum über alle Zeiten [%1]</translation>
    </message>
</context>
<context>
    <name>PlotwiseResultDirectory</name>
    <message>
        <source>The result directory &apos;%1&apos; does not exist: the project has not been computed yet, or its results were removed.</source>
        <translation>Das Ergebnisverzeichnis &apos;%1&apos; existiert nicht: Das Projekt wurde noch nicht berechnet, oder seine Ergebnisse wurden entfernt.</translation>
    </message>
    <message>
        <source>The result directory &apos;%1&apos; holds no folder &apos;results&apos; and no output files.</source>
        <translation>Das Ergebnisverzeichnis &apos;%1&apos; enthält keinen Ordner &apos;results&apos; und keine Ausgabedateien.</translation>
    </message>
    <message>
        <source>No output files in &apos;%1&apos;.</source>
        <translation>Keine Ausgabedateien in &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>PlotwiseTimeSeriesView</name>
    <message>
        <source>Dates</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Time axis:</source>
        <translation>Zeitachse:</translation>
    </message>
    <message>
        <source>%1 (no data)</source>
        <translation>%1 (keine Daten)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 (a third unit: the chart has two value axes)</source>
        <translation>%1 (eine dritte Einheit: das Diagramm hat zwei Werteachsen)</translation>
    </message>
    <message>
        <source>Tick output files in the list, or select one, to draw them over time.</source>
        <translation>Haken Sie Ausgabedateien in der Liste an, oder wählen Sie eine, um sie über der Zeit zu zeichnen.</translation>
    </message>
    <message>
        <source>Not drawn: %1</source>
        <translation>Nicht gezeichnet: %1</translation>
    </message>
    <message>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <source>Date (UTC)</source>
        <translation>Datum (UTC)</translation>
    </message>
</context>
<context>
    <name>CHL::Export2BitmapWidget</name>
    <message>
        <source>There is no picture of the chart: its size is invalid or too large.</source>
        <translation>Es gibt kein Bild des Diagramms: seine Größe ist ungültig oder zu groß.</translation>
    </message>
    <message>
        <source>Pictures of the type &apos;%1&apos; cannot be written.</source>
        <translation>Bilder des Typs &apos;%1&apos; können nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Resolution [dpi]:</source>
        <translation>Auflösung [dpi]:</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Size [pixel]:</source>
        <translation>Größe [Pixel]:</translation>
    </message>
    <message>
        <source>Size [mm]:</source>
        <translation>Größe [mm]:</translation>
    </message>
    <message>
        <source>Scale plot items/fonts with resolution</source>
        <translation>Diagrammelemente/Schriften mit der Auflösung skalieren</translation>
    </message>
    <message>
        <source>Preview in original size</source>
        <translation>Vorschau in Originalgröße</translation>
    </message>
    <message>
        <source>labelPreviewUnscaled</source>
        <translation>labelPreviewUnscaled</translation>
    </message>
    <message>
        <source>Scaled preview image</source>
        <translation>Skalierte Vorschau</translation>
    </message>
    <message>
        <source>labelPreviewScaled</source>
        <translation>labelPreviewScaled</translation>
    </message>
    <message>
        <source>A positive number is required.</source>
        <translation>Eine positive Zahl wird benötigt.</translation>
    </message>
    <message>
        <source>Bitmap too large to preview.</source>
        <translation>Die Bitmap ist für eine Vorschau zu groß.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1.</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1.</translation>
    </message>
    <message>
        <source>Image has been copied to the clipboard.</source>
        <translation>Das Bild wurde in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>CHL::Export2VectorWidget</name>
    <message>
        <source>The chart could not be drawn.</source>
        <translation>Das Diagramm konnte nicht gezeichnet werden.</translation>
    </message>
    <message>
        <source>Export error</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Size (width/height) [mm]:</source>
        <translation>Größe (Breite/Höhe) [mm]:</translation>
    </message>
    <message>
        <source>Last used plot dimensions:</source>
        <translation>Zuletzt verwendete Diagrammmaße:</translation>
    </message>
    <message>
        <source>Use data reduction during export</source>
        <translation>Datenreduktion beim Export verwenden</translation>
    </message>
    <message>
        <source>Paint chart background (no transparency)</source>
        <translation>Diagrammhintergrund zeichnen (keine Transparenz)</translation>
    </message>
    <message>
        <source>A positive number is required.</source>
        <translation>Eine positive Zahl wird benötigt.</translation>
    </message>
    <message>
        <source>%1x%2</source>
        <translation>%1x%2</translation>
    </message>
    <message>
        <source>Invalid graphics dimensions</source>
        <translation>Ungültige Grafikabmessungen</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>Dimensions too large!</source>
        <translation>Abmessungen zu groß!</translation>
    </message>
    <message>
        <source>Only PDF and SVG files can be written: &apos;%1&apos;.</source>
        <translation>Nur PDF- und SVG-Dateien können geschrieben werden: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;.</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data has been copied to the clipboard.</source>
        <translation>Die Daten wurden in die Zwischenablage kopiert.</translation>
    </message>
</context>
<context>
    <name>CHL::ExportDialog</name>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Diagramm exportieren</translation>
    </message>
    <message>
        <source>Components of the exported chart</source>
        <translation>Bestandteile des exportierten Diagramms</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Canvas frame</source>
        <translation>Rahmen der Zeichenfläche</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Canvas background</source>
        <translation>Hintergrund der Zeichenfläche</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Vector graphics</source>
        <translation>Vektorgrafik</translation>
    </message>
    <message>
        <source>Export to file...</source>
        <translation>In Datei exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>PDF (*.pdf);;SVG (*.svg)</source>
        <translation>PDF (*.pdf);;SVG (*.svg)</translation>
    </message>
    <message>
        <source>Select export filename</source>
        <translation>Dateiname für den Export auswählen</translation>
    </message>
</context>
<context>
    <name>HyrAssignmentsTableWidget</name>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Assignment will be applied earlier</source>
        <translation>Die Zuweisung wird früher angewendet</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Assignment will be applied later</source>
        <translation>Die Zuweisung wird später angewendet</translation>
    </message>
    <message>
        <source>Remove assignment</source>
        <translation>Zuweisung entfernen</translation>
    </message>
    <message>
        <source>Removes assignment</source>
        <translation>Entfernt die Zuweisung</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Assignments moved</source>
        <translation>Zuweisungen verschoben</translation>
    </message>
    <message>
        <source>Assignment removed</source>
        <translation>Zuweisung entfernt</translation>
    </message>
    <message>
        <source>Invalid range format.</source>
        <translation>Ungültiges Bereichsformat.</translation>
    </message>
    <message>
        <source>Range lies outside the grid.</source>
        <translation>Der Bereich liegt außerhalb des Gitters.</translation>
    </message>
    <message>
        <source>First index larger than last index.</source>
        <translation>Der erste Index ist größer als der letzte.</translation>
    </message>
    <message>
        <source>Assignment range edited</source>
        <translation>Zuweisungsbereich bearbeitet</translation>
    </message>
</context>
<context>
    <name>HyrCCSelectorWidget</name>
    <message>
        <source>&lt;select or create new...&gt;</source>
        <translation>&lt;wählen oder neu anlegen...&gt;</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>[Current location]::%1</source>
        <translation>[Aktueller Standort]::%1</translation>
    </message>
    <message>
        <source>Create new...</source>
        <translation>Neu anlegen...</translation>
    </message>
    <message>
        <source>Invalid climate condition</source>
        <translation>Ungültige Klimabedingung</translation>
    </message>
    <message>
        <source>A climate condition is required. Please select a climate condition or enter a constant value.</source>
        <translation>Eine Klimabedingung wird benötigt. Bitte wählen Sie eine Klimabedingung oder geben Sie einen konstanten Wert ein.</translation>
    </message>
    <message>
        <source>There is not such climate condition defined.</source>
        <translation>Eine solche Klimabedingung ist nicht definiert.</translation>
    </message>
    <message>
        <source>The selected climate condition definition does not have the correct condition type.</source>
        <translation>Die gewählte Klimabedingung hat nicht den richtigen Bedingungstyp.</translation>
    </message>
    <message>
        <source>There is not such climate condition defined, or the parameter string has an invalid format (expected &apos;&lt;value&gt; &lt;unit&gt;&apos;). Possibly the entered unit is invalid/unknown.</source>
        <translation>Eine solche Klimabedingung ist nicht definiert, oder der Parametertext hat ein ungültiges Format (erwartet wird &apos;&lt;Wert&gt; &lt;Einheit&gt;&apos;). Möglicherweise ist die eingegebene Einheit ungültig oder unbekannt.</translation>
    </message>
    <message>
        <source>The unit &apos;%1&apos; entered for this constant climate condition parameter cannot be converted to the requested parameter unit &apos;%2&apos;.</source>
        <translation>Die für diesen konstanten Klimaparameter eingegebene Einheit &apos;%1&apos; kann nicht in die geforderte Parametereinheit &apos;%2&apos; umgerechnet werden.</translation>
    </message>
    <message>
        <source>New climate condition</source>
        <translation>Neue Klimabedingung</translation>
    </message>
    <message>
        <source>Created climate condition &apos;%1&apos;</source>
        <translation>Klimabedingung &apos;%1&apos; angelegt</translation>
    </message>
</context>
<context>
    <name>HyrClimateConditionEditDialog</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Reference with file path relative to project file</source>
        <translation>Referenz mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <source>Reference with absolute file path</source>
        <translation>Referenz mit absolutem Dateipfad</translation>
    </message>
    <message>
        <source>A valid numeric value is required.</source>
        <translation>Ein gültiger Zahlenwert wird benötigt.</translation>
    </message>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Please save the project first!</source>
        <translation>Bitte speichern Sie zuerst das Projekt!</translation>
    </message>
    <message>
        <source>Select filename</source>
        <translation>Dateiname auswählen</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; exists already in directory &apos;%2&apos;, overwrite?</source>
        <translation>Die Datei &apos;%1&apos; existiert bereits im Verzeichnis &apos;%2&apos;, überschreiben?</translation>
    </message>
    <message>
        <source>Invalid filename</source>
        <translation>Ungültiger Dateiname</translation>
    </message>
    <message>
        <source>Cannot edit file, file does not exist, yet.</source>
        <translation>Die Datei kann nicht bearbeitet werden, sie existiert noch nicht.</translation>
    </message>
    <message>
        <source>Climate condition</source>
        <translation>Klimabedingung</translation>
    </message>
    <message>
        <source>Specification</source>
        <translation>Festlegung</translation>
    </message>
    <message>
        <source>Constant parameters</source>
        <translation>Konstante Parameter</translation>
    </message>
    <message>
        <source>Constant value:</source>
        <translation>Konstanter Wert:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Note&lt;/span&gt;: Instead of creating constant climate data definitions, you can always specify constant climate parameters directly in the climate condition selection fields.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Hinweis&lt;/span&gt;: Statt konstante Klimadaten zu definieren, können Sie konstante Klimaparameter jederzeit direkt in den Auswahlfeldern der Klimabedingungen angeben.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Sinus wave parameters</source>
        <translation>Parameter der Sinusschwingung</translation>
    </message>
    <message>
        <source>Mean value:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <source>Amplitude:</source>
        <translation>Amplitude:</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Phase shift:</source>
        <translation>Phasenverschiebung:</translation>
    </message>
    <message>
        <source>Amplitude 2:</source>
        <translation>Amplitude 2:</translation>
    </message>
    <message>
        <source>Period 2:</source>
        <translation>Periode 2:</translation>
    </message>
    <message>
        <source>Phase shift 2:</source>
        <translation>Phasenverschiebung 2:</translation>
    </message>
    <message>
        <source>Preset daily cycle</source>
        <translation>Vorgabe Tagesgang</translation>
    </message>
    <message>
        <source>Preset annual cycle</source>
        <translation>Vorgabe Jahresgang</translation>
    </message>
    <message>
        <source>External data file options</source>
        <translation>Optionen der externen Datendatei</translation>
    </message>
    <message>
        <source>Climate data file:</source>
        <translation>Klimadatendatei:</translation>
    </message>
    <message>
        <source>Copies the selected climate data file to the local climate directory relative to the project file and references the file with relative file path.</source>
        <translation>Kopiert die gewählte Klimadatendatei in das lokale Klimaverzeichnis neben der Projektdatei und verweist mit relativem Dateipfad auf die Datei.</translation>
    </message>
    <message>
        <source>Reference with path to user climate directory</source>
        <translation>Referenz mit Pfad zum Nutzerklimaverzeichnis</translation>
    </message>
    <message>
        <source>Select column in data file:</source>
        <translation>Spalte der Datendatei wählen:</translation>
    </message>
    <message>
        <source>Use linear interpolation</source>
        <translation>Lineare Interpolation verwenden</translation>
    </message>
    <message>
        <source>Use constant extrapolation for values beyond defined time range</source>
        <translation>Konstante Extrapolation für Werte außerhalb des definierten Zeitbereichs verwenden</translation>
    </message>
    <message>
        <source>Treat climate data as annual cyclic data</source>
        <translation>Klimadaten als jährlich zyklische Daten behandeln</translation>
    </message>
    <message>
        <source>Value shift:</source>
        <translation>Wertverschiebung:</translation>
    </message>
    <message>
        <source>Clip at minimum:</source>
        <translation>Begrenzung nach unten:</translation>
    </message>
    <message>
        <source>Clip at maximum:</source>
        <translation>Begrenzung nach oben:</translation>
    </message>
    <message>
        <source>FMU Import Options</source>
        <translation>FMU-Importoptionen</translation>
    </message>
    <message>
        <source>Variable name/reference:</source>
        <translation>Variablenname/Referenz:</translation>
    </message>
    <message>
        <source>This is the unique identifier for this input variable.</source>
        <translation>Dies ist der eindeutige Bezeichner dieser Eingangsvariablen.</translation>
    </message>
    <message>
        <source>Default value (when input is not connected):</source>
        <translation>Standardwert (wenn der Eingang nicht verbunden ist):</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Note: The default value is only used, when there is no input connected to the HYGRION FMU. If the Co-Simulation master provides an input value to the HYGRION FMU for this variable, it is expected to be given in the unit shown above!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-style:italic;&quot;&gt;Hinweis: Der Standardwert wird nur verwendet, wenn kein Eingang mit der HYGRION-FMU verbunden ist. Liefert der Co-Simulations-Master einen Eingangswert für diese Variable an die HYGRION-FMU, wird er in der oben angezeigten Einheit erwartet!&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Phase shift must be a numeric value.</source>
        <translation>Die Phasenverschiebung muss ein Zahlenwert sein.</translation>
    </message>
    <message>
        <source>Period must be a positive numeric value.</source>
        <translation>Die Periode muss ein positiver Zahlenwert sein.</translation>
    </message>
    <message>
        <source>Amplitude must be a positive numeric value.</source>
        <translation>Die Amplitude muss ein positiver Zahlenwert sein.</translation>
    </message>
    <message>
        <source>Climate conditions of this kind are generated by the climate library and cannot be edited here.</source>
        <translation>Klimabedingungen dieser Art werden von der Klimabibliothek erzeugt und können hier nicht bearbeitet werden.</translation>
    </message>
    <message>
        <source>Please enter an ID name!</source>
        <translation>Bitte geben Sie einen ID-Namen ein!</translation>
    </message>
    <message>
        <source>The ID name &apos;%1&apos; exists already. Please select a different ID name!</source>
        <translation>Der ID-Name &apos;%1&apos; existiert bereits. Bitte wählen Sie einen anderen ID-Namen!</translation>
    </message>
    <message>
        <source>Climate data files (*.ccd *.tsv *.csv);;Simulation result files (*.h6o *.h6b);;All files (*.*)</source>
        <translation>Klimadatendateien (*.ccd *.tsv *.csv);;Simulationsergebnisdateien (*.h6o *.h6b);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Missing file path to climate data file.</source>
        <translation>Der Dateipfad zur Klimadatendatei fehlt.</translation>
    </message>
    <message>
        <source>Error reading data file.</source>
        <translation>Fehler beim Lesen der Datendatei.</translation>
    </message>
    <message>
        <source>The data of this column has an incompatible unit. Expected a unit that can be converted to &apos;%1&apos;, but column has unit &apos;%2&apos;.</source>
        <translation>Die Daten dieser Spalte haben eine unverträgliche Einheit. Erwartet wird eine Einheit, die in &apos;%1&apos; umgerechnet werden kann, die Spalte hat aber die Einheit &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The data of this column has an unknown/undefined unit &apos;%2&apos;.Expected a unit that can be converted to &apos;%1&apos;.</source>
        <translation>Die Daten dieser Spalte haben eine unbekannte/undefinierte Einheit &apos;%2&apos;. Erwartet wird eine Einheit, die in &apos;%1&apos; umgerechnet werden kann.</translation>
    </message>
    <message>
        <source>Climate data files (*.ccd *.tsv *.csv *.h6o);;All files (*.*)</source>
        <translation>Klimadatendateien (*.ccd *.tsv *.csv *.h6o);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Cannot create directory &apos;%1&apos;.</source>
        <translation>Das Verzeichnis &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot copy climate data file &apos;%1&apos; to target directory &apos;%2&apos;.</source>
        <translation>Die Klimadatendatei &apos;%1&apos; kann nicht in das Zielverzeichnis &apos;%2&apos; kopiert werden.</translation>
    </message>
    <message>
        <source>Cannot remove existing climate data file.</source>
        <translation>Die vorhandene Klimadatendatei kann nicht entfernt werden.</translation>
    </message>
</context>
<context>
    <name>HyrClimateDataPreviewWidget</name>
    <message>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <source>Reload data from data file</source>
        <translation>Daten aus der Datendatei neu laden</translation>
    </message>
    <message>
        <source>No data available or bad/missing parametrization.</source>
        <translation>Keine Daten verfügbar oder fehlerhafte/fehlende Parametrierung.</translation>
    </message>
    <message>
        <source>Error reading climate data file, error message was:
%1</source>
        <translation>Fehler beim Lesen der Klimadatendatei, die Fehlermeldung war:
%1</translation>
    </message>
    <message>
        <source>Error reading CCD file/computing data, error message was:
%1</source>
        <translation>Fehler beim Lesen der CCD-Datei/Berechnen der Daten, die Fehlermeldung war:
%1</translation>
    </message>
</context>
<context>
    <name>HyrCoordinateAssignmentSelectionDialog</name>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>Create single-element or coordinate assignment</source>
        <translation>Einzelelement- oder Koordinatenzuweisung anlegen</translation>
    </message>
    <message>
        <source>Element assignment</source>
        <translation>Elementzuweisung</translation>
    </message>
    <message>
        <source>Coordinates [m] (x/y):</source>
        <translation>Koordinaten [m] (x/y):</translation>
    </message>
    <message>
        <source>Grid coordinate must not be negative.</source>
        <translation>Die Gitterkoordinate darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>Grid coordinate is invalid.</source>
        <translation>Die Gitterkoordinate ist ungültig.</translation>
    </message>
</context>
<context>
    <name>HyrDimensionInputDialog</name>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Dimension input</source>
        <translation>Maßeingabe</translation>
    </message>
    <message>
        <source>Dimension d:</source>
        <translation>Maß d:</translation>
    </message>
    <message>
        <source>Please select one of the add/insert operations below!</source>
        <translation>Bitte wählen Sie unten eine der Hinzufügen/Einfügen-Operationen!</translation>
    </message>
    <message>
        <source>Size must be larger than 0.</source>
        <translation>Die Größe muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Width of new column:</source>
        <translation>Breite der neuen Spalte:</translation>
    </message>
    <message>
        <source>Height of new row:</source>
        <translation>Höhe der neuen Zeile:</translation>
    </message>
    <message>
        <source>Please enter a valid size!</source>
        <translation>Bitte geben Sie eine gültige Größe ein!</translation>
    </message>
</context>
<context>
    <name>HyrDiscDialog</name>
    <message>
        <source>X-Direction</source>
        <translation>X-Richtung</translation>
    </message>
    <message>
        <source>Y-Direction</source>
        <translation>Y-Richtung</translation>
    </message>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Automatic grid generation</source>
        <translation>Automatische Gittererzeugung</translation>
    </message>
    <message>
        <source>Grid Clustering Options</source>
        <translation>Optionen der Gitterverdichtung</translation>
    </message>
    <message>
        <source>Distance to discretize:</source>
        <translation>Zu diskretisierende Strecke:</translation>
    </message>
    <message>
        <source>Variable Grid</source>
        <translation>Variables Gitter</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Equidistant Grid</source>
        <translation>Äquidistantes Gitter</translation>
    </message>
    <message>
        <source>Element count:</source>
        <translation>Anzahl der Elemente:</translation>
    </message>
    <message>
        <source>Element size:</source>
        <translation>Elementgröße:</translation>
    </message>
    <message>
        <source>Auto-Discretization Options</source>
        <translation>Optionen der automatischen Diskretisierung</translation>
    </message>
    <message>
        <source>Z-Direction (only for 3D grids)</source>
        <translation>Z-Richtung (nur für 3D-Gitter)</translation>
    </message>
    <message>
        <source>Variable Grid Options</source>
        <translation>Optionen des variablen Gitters</translation>
    </message>
    <message>
        <source>Use analytical stretch function</source>
        <translation>Analytische Streckungsfunktion verwenden</translation>
    </message>
    <message>
        <source>Minimum element size:</source>
        <translation>Minimale Elementgröße:</translation>
    </message>
    <message>
        <source>Maximum element size:</source>
        <translation>Maximale Elementgröße:</translation>
    </message>
    <message>
        <source>Stretch factor:</source>
        <translation>Streckungsfaktor:</translation>
    </message>
    <message>
        <source>Error label</source>
        <translation>Fehlerhinweis</translation>
    </message>
    <message>
        <source>Grid statistics</source>
        <translation>Gitterstatistik</translation>
    </message>
    <message>
        <source>Grid elements (total/used):</source>
        <translation>Gitterelemente (gesamt/benutzt):</translation>
    </message>
    <message>
        <source>Smallest grid dimension in [m] (x/y/z):</source>
        <translation>Kleinste Gitterabmessung in [m] (x/y/z):</translation>
    </message>
    <message>
        <source>Largest grid dimension in [m] (x/y/z):</source>
        <translation>Größte Gitterabmessung in [m] (x/y/z):</translation>
    </message>
    <message>
        <source>Grid Preview</source>
        <translation>Gittervorschau</translation>
    </message>
    <message>
        <source>Minimum grid dimension must be larger than 0.</source>
        <translation>Die minimale Gitterabmessung muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Maximum grid dimension must be larger than 0.</source>
        <translation>Die maximale Gitterabmessung muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>Size to be used for elements must be &gt; 0 and smaller than 1/3 of selected range.</source>
        <translation>Die Elementgröße muss &gt; 0 und kleiner als 1/3 des gewählten Bereichs sein.</translation>
    </message>
    <message>
        <source>Stretch factor must be larger than 1.</source>
        <translation>Der Streckungsfaktor muss größer als 1 sein.</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>%1 m</source>
        <translation>%1 m</translation>
    </message>
    <message>
        <source>The resulting grid would be too fine (memory consumption too large). Discretization is not possible with the current settings.</source>
        <translation>Das entstehende Gitter wäre zu fein (zu hoher Speicherbedarf). Mit den aktuellen Einstellungen ist keine Diskretisierung möglich.</translation>
    </message>
    <message>
        <source>Either material assignments are missing or no definitions/interfaces are assigned. Consequently, the grid will not be clustered anywhere. Auto-discretization is not possible.</source>
        <translation>Entweder fehlen Materialzuweisungen oder es sind keine Definitionen/Oberflächen zugewiesen. Das Gitter wird daher nirgends verdichtet. Eine automatische Diskretisierung ist nicht möglich.</translation>
    </message>
    <message>
        <source>The discretization algorithms failed for the selected input values, most likely because the minimum grid size was selected too large. Please adjust the parameters!</source>
        <translation>Die Diskretisierungsalgorithmen sind für die gewählten Eingabewerte gescheitert, wahrscheinlich weil die minimale Gittergröße zu groß gewählt wurde. Bitte passen Sie die Parameter an!</translation>
    </message>
    <message>
        <source>Invalid input for equidistant element size.</source>
        <translation>Ungültige Eingabe für die äquidistante Elementgröße.</translation>
    </message>
    <message>
        <source>Invalid input for minimum grid dimension.</source>
        <translation>Ungültige Eingabe für die minimale Gitterabmessung.</translation>
    </message>
    <message>
        <source>Invalid input for maximum grid dimension.</source>
        <translation>Ungültige Eingabe für die maximale Gitterabmessung.</translation>
    </message>
    <message>
        <source>Maximum grid dimension must be larger than minimum grid dimension.</source>
        <translation>Die maximale Gitterabmessung muss größer als die minimale sein.</translation>
    </message>
    <message>
        <source>Invalid input for stretch factor.</source>
        <translation>Ungültige Eingabe für den Streckungsfaktor.</translation>
    </message>
</context>
<context>
    <name>HyrMaterialDBTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Rho [kg/m3]</source>
        <translation>Rho [kg/m3]</translation>
    </message>
    <message>
        <source>Lambda [W/mK]</source>
        <translation>Lambda [W/mK]</translation>
    </message>
    <message>
        <source>Thermal conductivity Lambda [W/mK]: measured / design value</source>
        <translation>Wärmeleitfähigkeit Lambda [W/mK]: Messwert / Bemessungswert</translation>
    </message>
    <message>
        <source>W80 [kg/m3]</source>
        <translation>W80 [kg/m3]</translation>
    </message>
    <message>
        <source>WSat [kg/m3]</source>
        <translation>WSat [kg/m3]</translation>
    </message>
    <message>
        <source>Aw [kg/m2s05]</source>
        <translation>Aw [kg/m2s05]</translation>
    </message>
    <message>
        <source> - removed</source>
        <translation> - entfernt</translation>
    </message>
    <message>
        <source> - replaced by material with ID %1</source>
        <translation> - ersetzt durch das Material mit der ID %1</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>cp [J/kgK]</source>
        <translation>cp [J/kgK]</translation>
    </message>
    <message>
        <source>µ [---]</source>
        <translation>µ [---]</translation>
    </message>
    <message>
        <source>Material file path</source>
        <translation>Pfad der Materialdatei</translation>
    </message>
</context>
<context>
    <name>HyrPreferencesDialog</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>External tools</source>
        <translation>Externe Werkzeuge</translation>
    </message>
    <message>
        <source>URLs</source>
        <translation>URLs</translation>
    </message>
    <message>
        <source>Application style</source>
        <translation>Programmstil</translation>
    </message>
    <message>
        <source>The application style or global font size will be changed after restarting Hygrion.</source>
        <translation>Der Programmstil oder die globale Schriftgröße ändert sich nach einem Neustart von Hygrion.</translation>
    </message>
</context>
<context>
    <name>HyrPreferencesPageURLs</name>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>UpdateType</source>
        <translation>Aktualisierungsinformation</translation>
    </message>
    <message>
        <source>NewsFile</source>
        <translation>Neuigkeiten</translation>
    </message>
    <message>
        <source>BugReportSite</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Forum</translation>
    </message>
    <message>
        <source>TutorialSite</source>
        <translation>Anleitungen</translation>
    </message>
    <message>
        <source>Helper_LeakageSource</source>
        <translation>Hilfe: Leckagequelle</translation>
    </message>
    <message>
        <source>Helper_Climate</source>
        <translation>Hilfe: Klima</translation>
    </message>
    <message>
        <source>Helper_MaterialDBDialog</source>
        <translation>Hilfe: Materialdatenbank</translation>
    </message>
    <message>
        <source>Helper_MaterialEdit</source>
        <translation>Hilfe: Materialeditor</translation>
    </message>
    <message>
        <source>Helper_Outputs</source>
        <translation>Hilfe: Ausgaben</translation>
    </message>
    <message>
        <source>Helper_ProjectChecks</source>
        <translation>Hilfe: Projektprüfung</translation>
    </message>
    <message>
        <source>ClimateInformation</source>
        <translation>Klimadaten-Information</translation>
    </message>
</context>
<context>
    <name>LoginWidget</name>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Server (IP-Address):</source>
        <translation>Server (IP-Adresse):</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Unencrypted connection (legacy server)</source>
        <translation>Unverschlüsselte Verbindung (alter Server)</translation>
    </message>
    <message>
        <source>Only for servers without TLS: user name and login can be read on the network.</source>
        <translation>Nur für Server ohne TLS: Benutzername und Anmeldung sind im Netzwerk lesbar.</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::AddClimateDataDialog</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Write error</source>
        <translation>Schreibfehler</translation>
    </message>
    <message>
        <source>Add climate data</source>
        <translation>Klimadaten hinzufügen</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Annual mean temperature</source>
        <translation>Jahresmitteltemperatur</translation>
    </message>
    <message>
        <source>Annual rain sum</source>
        <translation>Jährliche Regensumme</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Add to local database</source>
        <translation>Zur lokalen Datenbank hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 C</translation>
    </message>
    <message>
        <source>%1 L</source>
        <translation>%1 L</translation>
    </message>
    <message>
        <source>Climate data import</source>
        <translation>Klimadatenimport</translation>
    </message>
    <message>
        <source>Invalid station data from remote server.</source>
        <translation>Ungültige Stationsdaten vom Server.</translation>
    </message>
    <message>
        <source>No response from remote server. Cannot read climate data.</source>
        <translation>Keine Antwort vom Server. Die Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The climate data from the remote server are larger than %1 MiB.</source>
        <translation>Die Klimadaten vom Server sind größer als %1 MiB.</translation>
    </message>
    <message>
        <source>Remote access error</source>
        <translation>Fehler beim Serverzugriff</translation>
    </message>
    <message>
        <source>Cannot read climate data.</source>
        <translation>Die Klimadaten können nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Cannot write climate data to user database</source>
        <translation>Die Klimadaten können nicht in die Nutzerdatenbank geschrieben werden</translation>
    </message>
    <message>
        <source>Climate added to user database.</source>
        <translation>Klima zur Nutzerdatenbank hinzugefügt.</translation>
    </message>
    <message>
        <source>Climate file already exist. Climate not added.</source>
        <translation>Die Klimadatei existiert bereits. Das Klima wurde nicht hinzugefügt.</translation>
    </message>
    <message>
        <source>A climate file with this name already exists in the user database.</source>
        <translation>In der Nutzerdatenbank existiert bereits eine Klimadatei dieses Namens.</translation>
    </message>
    <message>
        <source>Write success</source>
        <translation>Erfolgreich geschrieben</translation>
    </message>
    <message>
        <source>Climate data written to user database</source>
        <translation>Klimadaten in die Nutzerdatenbank geschrieben</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::AddClimateFileWidget</name>
    <message>
        <source>Climate file</source>
        <translation>Klimadatei</translation>
    </message>
    <message>
        <source>Current user climate</source>
        <translation>Aktuelle Nutzerklimadaten</translation>
    </message>
    <message>
        <source>Name and category</source>
        <translation>Name und Kategorie</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Name and categories</source>
        <translation>Name und Kategorien</translation>
    </message>
    <message>
        <source>The categories will be used as directories. Maximum 4 categories are possible. Empty categories will not be used.</source>
        <translation>Die Kategorien werden als Verzeichnisse verwendet. Es sind höchstens 4 Kategorien möglich. Leere Kategorien werden nicht verwendet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Category 1</source>
        <translation>Kategorie 1</translation>
    </message>
    <message>
        <source>Category 2</source>
        <translation>Kategorie 2</translation>
    </message>
    <message>
        <source>Category 3</source>
        <translation>Kategorie 3</translation>
    </message>
    <message>
        <source>Category 4</source>
        <translation>Kategorie 4</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Climate files (*.c6b *.wac *.epw);; All files (*.*)</source>
        <translation>Klimadateien (*.c6b *.wac *.epw);; Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Error while loading climate file</source>
        <translation>Fehler beim Laden der Klimadatei</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ClimateDataTableModel</name>
    <message>
        <source>Time [%1]</source>
        <translation>Zeit [%1]</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Temperature [C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>RelativeHumidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>DirectRadiationNormal [W/m2]</source>
        <translation>Direktstrahlung normal [W/m²]</translation>
    </message>
    <message>
        <source>DiffuseRadiationHorizontal [W/m2]</source>
        <translation>Diffusstrahlung horizontal [W/m²]</translation>
    </message>
    <message>
        <source>WindDirection [Deg]</source>
        <translation>Windrichtung [Grad]</translation>
    </message>
    <message>
        <source>WindVelocity [m/s]</source>
        <translation>Windgeschwindigkeit [m/s]</translation>
    </message>
    <message>
        <source>LongWaveCounterRadiation [W/m2]</source>
        <translation>Langwellige Gegenstrahlung [W/m²]</translation>
    </message>
    <message>
        <source>AirPressure [Pa]</source>
        <translation>Luftdruck [Pa]</translation>
    </message>
    <message>
        <source>Rain [l/m2h]</source>
        <translation>Regen [l/(m²h)]</translation>
    </message>
    <message>
        <source>Invalid value found in row #%1</source>
        <translation>Ungültiger Wert in Zeile #%1</translation>
    </message>
    <message>
        <source>A value is missing in row #%1</source>
        <translation>In Zeile #%1 fehlt ein Wert</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ClimateLocationWidget</name>
    <message>
        <source>Select climate data and location</source>
        <translation>Klimadaten und Standort wählen</translation>
    </message>
    <message>
        <source>No climate data</source>
        <translation>Keine Klimadaten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Climate Information Website</source>
        <translation>Webseite mit Klimainformationen</translation>
    </message>
    <message>
        <source>Climate database</source>
        <translation>Klimadatenbank</translation>
    </message>
    <message>
        <source>Climate data file</source>
        <translation>Klimadatendatei</translation>
    </message>
    <message>
        <source>Data file path:</source>
        <translation>Pfad der Datendatei:</translation>
    </message>
    <message>
        <source>Reference:</source>
        <translation>Referenz:</translation>
    </message>
    <message>
        <source>Reference with file path relative to project file</source>
        <translation>Referenz mit Dateipfad relativ zur Projektdatei</translation>
    </message>
    <message>
        <source>Reference with absolute file path</source>
        <translation>Referenz mit absolutem Dateipfad</translation>
    </message>
    <message>
        <source>Preview climate data</source>
        <translation>Vorschau der Klimadaten</translation>
    </message>
    <message>
        <source>Climate data description</source>
        <translation>Beschreibung der Klimadaten</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Standort</translation>
    </message>
    <message>
        <source>Latitude [+90..-90 Deg]:</source>
        <translation>Breitengrad [+90..-90 Grad]:</translation>
    </message>
    <message>
        <source>Longitude [-180..180 Deg]:</source>
        <translation>Längengrad [-180..180 Grad]:</translation>
    </message>
    <message>
        <source>Time zone:</source>
        <translation>Zeitzone:</translation>
    </message>
    <message>
        <source>Albedo [0..1]:</source>
        <translation>Albedo [0..1]:</translation>
    </message>
    <message>
        <source>Latitude in degrees, -90 (south pole) to +90 (north pole).</source>
        <translation>Breitengrad in Grad, -90 (Südpol) bis +90 (Nordpol).</translation>
    </message>
    <message>
        <source>Longitude in degrees -180 (west) to +180 (east).</source>
        <translation>Längengrad in Grad, -180 (West) bis +180 (Ost).</translation>
    </message>
    <message>
        <source>Dry leveled soil - 0.2</source>
        <translation>Trockener, ebener Boden - 0.2</translation>
    </message>
    <message>
        <source>Clay soil - 0.23</source>
        <translation>Lehmboden - 0.23</translation>
    </message>
    <message>
        <source>Light sand - 0.37</source>
        <translation>Heller Sand - 0.37</translation>
    </message>
    <message>
        <source>Coniferous forest - 0.12</source>
        <translation>Nadelwald - 0.12</translation>
    </message>
    <message>
        <source>Deciduous forest - 0.2</source>
        <translation>Laubwald - 0.2</translation>
    </message>
    <message>
        <source>Pavement - 0.15</source>
        <translation>Straßenbelag - 0.15</translation>
    </message>
    <message>
        <source>Red tiles - 0.33</source>
        <translation>Rote Dachziegel - 0.33</translation>
    </message>
    <message>
        <source>Wet medium grained snow - 0.64</source>
        <translation>Nasser, mittelkörniger Schnee - 0.64</translation>
    </message>
    <message>
        <source>Dry new fallen snow - 0.82</source>
        <translation>Trockener Neuschnee - 0.82</translation>
    </message>
    <message>
        <source>Climate data container files (*.c6b *.epw *.wac);;All files (*.*)</source>
        <translation>Klimadaten-Containerdateien (*.c6b *.epw *.wac);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>No valid climate selected.</source>
        <translation>Kein gültiges Klima gewählt.</translation>
    </message>
    <message>
        <source>User climate data file.</source>
        <translation>Nutzerklimadatendatei.</translation>
    </message>
    <message>
        <source>Climate data from standard database.</source>
        <translation>Klimadaten aus der Standarddatenbank.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Select location from standard or from user climate database.</source>
        <translation>Standort aus der Standard- oder der Nutzerklimadatenbank wählen.</translation>
    </message>
    <message>
        <source>Copy to...</source>
        <translation>Kopieren nach...</translation>
    </message>
    <message>
        <source>Climate data report</source>
        <translation>Klimadatenbericht</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>UTC %1%2</source>
        <translation>UTC %1%2</translation>
    </message>
    <message>
        <source>Climate data from user database.</source>
        <translation>Klimadaten aus der Nutzerdatenbank.</translation>
    </message>
    <message>
        <source>Non-cyclic data</source>
        <translation>Nicht zyklische Daten</translation>
    </message>
    <message>
        <source>Cyclic annual</source>
        <translation>Jährlich zyklisch</translation>
    </message>
    <message>
        <source>City/Country</source>
        <translation>Stadt/Land</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>%L1 Deg</source>
        <translation>%L1 Grad</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ClimateTableViewDialog</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Table of climate data</source>
        <translation>Tabelle der Klimadaten</translation>
    </message>
    <message>
        <source>Copy values to clipboard</source>
        <translation>Werte in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Climate table view %1</source>
        <translation>Klimatabelle %1</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ClimateTreeSelector</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Solar radiation</source>
        <translation>Solarstrahlung</translation>
    </message>
    <message>
        <source>Longwave</source>
        <translation>Langwellige Strahlung</translation>
    </message>
    <message>
        <source>Driving rain</source>
        <translation>Schlagregen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Expand all tree items.</source>
        <translation>Alle Einträge des Baums aufklappen.</translation>
    </message>
    <message>
        <source>Collaps all items.</source>
        <translation>Alle Einträge zuklappen.</translation>
    </message>
    <message>
        <source>Show the climate data of the selected station as table.</source>
        <translation>Die Klimadaten der gewählten Station als Tabelle zeigen.</translation>
    </message>
    <message>
        <source>Add climate data to the user climate database.</source>
        <translation>Klimadaten zur Nutzerklimadatenbank hinzufügen.</translation>
    </message>
    <message>
        <source>Expand all</source>
        <translation>Alle aufklappen</translation>
    </message>
    <message>
        <source>Collapse all</source>
        <translation>Alle zuklappen</translation>
    </message>
    <message>
        <source>Station list too large.</source>
        <translation>Die Stationsliste ist zu groß.</translation>
    </message>
    <message>
        <source>Unknown network error</source>
        <translation>Unbekannter Netzwerkfehler</translation>
    </message>
    <message>
        <source>Remote access error</source>
        <translation>Fehler beim Serverzugriff</translation>
    </message>
    <message>
        <source>The climate server cannot be reached (%1): the stations of the server are not listed.</source>
        <translation>Der Klimaserver ist nicht erreichbar (%1): die Stationen des Servers werden nicht aufgeführt.</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ClimateViewWidget</name>
    <message>
        <source>Annual mean temperature:</source>
        <translation>Jahresmitteltemperatur:</translation>
    </message>
    <message>
        <source>Annual rain load:</source>
        <translation>Jährliche Regenmenge:</translation>
    </message>
    <message>
        <source>Time [d]</source>
        <translation>Zeit [d]</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Longwave counter radiation</source>
        <translation>Langwellige Gegenstrahlung</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Temperature [C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>Relative Humidity [%]</source>
        <translation>Relative Feuchte [%]</translation>
    </message>
    <message>
        <source>Shortwave Radiation [W/m2]</source>
        <translation>Kurzwellige Strahlung [W/m²]</translation>
    </message>
    <message>
        <source>Longwave Counter Radiation [W/m2]</source>
        <translation>Langwellige Gegenstrahlung [W/m²]</translation>
    </message>
    <message>
        <source>Rain flow density [L/m2h]</source>
        <translation>Regenstromdichte [l/(m²h)]</translation>
    </message>
    <message>
        <source>relative Humidity</source>
        <translation>relative Feuchte</translation>
    </message>
    <message>
        <source>direct Radiation</source>
        <translation>Direktstrahlung</translation>
    </message>
    <message>
        <source>diffuse Radiation</source>
        <translation>Diffusstrahlung</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>%1 C</source>
        <translation>%1 °C</translation>
    </message>
    <message>
        <source>%1 l/m2a</source>
        <translation>%1 l/(m²a)</translation>
    </message>
</context>
<context>
    <name>MaterialCategory</name>
    <message>
        <source>Coating</source>
        <comment>MaterialCategory</comment>
        <translation>Beschichtung</translation>
    </message>
    <message>
        <source>Plaster and mortar</source>
        <comment>MaterialCategory</comment>
        <translation>Putz und Mörtel</translation>
    </message>
    <message>
        <source>Building brick</source>
        <comment>MaterialCategory</comment>
        <translation>Mauersteine</translation>
    </message>
    <message>
        <source>Natural stones</source>
        <comment>MaterialCategory</comment>
        <translation>Natursteine</translation>
    </message>
    <message>
        <source>Concrete containing building materials</source>
        <comment>MaterialCategory</comment>
        <translation>Betonhaltige Baustoffe</translation>
    </message>
    <message>
        <source>Insulation materials</source>
        <comment>MaterialCategory</comment>
        <translation>Dämmstoffe</translation>
    </message>
    <message>
        <source>Building boards</source>
        <comment>MaterialCategory</comment>
        <translation>Bauplatten</translation>
    </message>
    <message>
        <source>Timber</source>
        <comment>MaterialCategory</comment>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Natural materials</source>
        <comment>MaterialCategory</comment>
        <translation>Naturbaustoffe</translation>
    </message>
    <message>
        <source>Soil</source>
        <comment>MaterialCategory</comment>
        <translation>Erdreich</translation>
    </message>
    <message>
        <source>Cladding panels and ceramic tiles</source>
        <comment>MaterialCategory</comment>
        <translation>Bekleidungsplatten und keramische Fliesen</translation>
    </message>
    <message>
        <source>Foils and waterproofing products</source>
        <comment>MaterialCategory</comment>
        <translation>Folien und Abdichtungsprodukte</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <comment>MaterialCategory</comment>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>MaterialCategory</comment>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QtVela::AutoUpdateDialog</name>
    <message>
        <source>Installer address &apos;%1&apos; does not end in a plain file name.</source>
        <translation>Die Adresse des Installationsprogramms &apos;%1&apos; endet nicht mit einem einfachen Dateinamen.</translation>
    </message>
    <message>
        <source>Downloading update installer to &apos;%1&apos;.</source>
        <translation>Das Installationsprogramm der Aktualisierung wird nach &apos;%1&apos; heruntergeladen.</translation>
    </message>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>Installer checksum mismatch: expected %1, got %2.</source>
        <translation>Die Prüfsumme des Installationsprogramms stimmt nicht: erwartet %1, erhalten %2.</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Download error</source>
        <translation>Fehler beim Herunterladen</translation>
    </message>
    <message>
        <source>Software update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>A new software version is available</source>
        <translation>Eine neue Softwareversion ist verfügbar</translation>
    </message>
    <message>
        <source>Current version:</source>
        <translation>Aktuelle Version:</translation>
    </message>
    <message>
        <source>Download update</source>
        <translation>Aktualisierung herunterladen</translation>
    </message>
    <message>
        <source>New version:</source>
        <translation>Neue Version:</translation>
    </message>
    <message>
        <source>Skip update...</source>
        <translation>Aktualisierung überspringen...</translation>
    </message>
    <message>
        <source>Changes:</source>
        <translation>Änderungen:</translation>
    </message>
    <message>
        <source>Couldn&apos;t download the update.</source>
        <translation>Die Aktualisierung konnte nicht heruntergeladen werden.</translation>
    </message>
    <message>
        <source>The update information gives no checksum for the installer. Please download and install the update manually.</source>
        <translation>Die Aktualisierungsinformation nennt keine Prüfsumme für das Installationsprogramm. Bitte laden Sie die Aktualisierung selbst herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <source>Select folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>The downloaded installer does not match its checksum and was discarded.</source>
        <translation>Das heruntergeladene Installationsprogramm stimmt nicht mit seiner Prüfsumme überein und wurde verworfen.</translation>
    </message>
    <message>
        <source>The update installer could not be stored on the machine, possibly through access restrictions. Please download and install the update manually.</source>
        <translation>Das Installationsprogramm der Aktualisierung konnte nicht auf dem Rechner gespeichert werden, möglicherweise wegen Zugriffsbeschränkungen. Bitte laden Sie die Aktualisierung selbst herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <source>Download complete</source>
        <translation>Herunterladen abgeschlossen</translation>
    </message>
    <message>
        <source>The software updater has downloaded the new software package in %1.</source>
        <translation>Die Softwareaktualisierung hat das neue Softwarepaket in %1 heruntergeladen.</translation>
    </message>
    <message>
        <source>Skip update</source>
        <translation>Aktualisierung überspringen</translation>
    </message>
    <message>
        <source>Would you like to skip this update and and not be reminded again for this version?</source>
        <translation>Möchten Sie diese Aktualisierung überspringen und für diese Version nicht mehr erinnert werden?</translation>
    </message>
</context>
<context>
    <name>QtVela::BrowseFilenameWidget</name>
    <message>
        <source>Select filename</source>
        <translation>Dateiname auswählen</translation>
    </message>
    <message>
        <source>Select directory</source>
        <translation>Verzeichnis auswählen</translation>
    </message>
</context>
<context>
    <name>QtVela::ColorEditWidget</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
</context>
<context>
    <name>QtVela::ControlCharacterGuard</name>
    <message>
        <source>Control characters cannot be stored in a project file; they were left out.</source>
        <translation>Steuerzeichen können nicht in einer Projektdatei gespeichert werden; sie wurden weggelassen.</translation>
    </message>
</context>
<context>
    <name>QtVela::DoubleSpinBox</name>
    <message>
        <source>%1 is not between %2 and %3.</source>
        <translation>%1 liegt nicht zwischen %2 und %3.</translation>
    </message>
    <message>
        <source>%1 is not a whole number.</source>
        <translation>%1 ist keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 has more than one decimal.</source>
        <translation>%1 hat mehr als eine Nachkommastelle.</translation>
    </message>
    <message>
        <source>%1 has more than %2 decimals.</source>
        <translation>%1 hat mehr als %2 Nachkommastellen.</translation>
    </message>
    <message>
        <source>No number was typed.</source>
        <translation>Es wurde keine Zahl eingegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
    <message>
        <source>%1 The previous value %2 stays.</source>
        <translation>%1 Der vorige Wert %2 bleibt.</translation>
    </message>
</context>
<context>
    <name>QtVela::Locale</name>
    <message>
        <source>&quot;%1&quot; may mean %2 or %3. Type &quot;%2&quot; or &quot;%3&quot;.</source>
        <translation>„%1“ kann %2 oder %3 bedeuten. Bitte „%2“ oder „%3“ eingeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; may mean %2. Type it without points: &quot;%2&quot;.</source>
        <translation>„%1“ kann %2 bedeuten. Bitte ohne Punkte eingeben: „%2“.</translation>
    </message>
</context>
<context>
    <name>QtVela::ValidatingLineEdit</name>
    <message>
        <source>No number was typed.</source>
        <translation>Es wurde keine Zahl eingegeben.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not valid here.</source>
        <translation>„%1“ ist hier nicht gültig.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.</source>
        <translation>„%1“ ist keine Zahl.</translation>
    </message>
</context>
<context>
    <name>QtVela::ComboBoxCountries</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>QtVela::LanguageStringEditWidget1</name>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QtVela::MaterialDatabaseSelectionWidget</name>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Category Filter</source>
        <translation>Kategoriefilter</translation>
    </message>
    <message>
        <source>Material Name Filter</source>
        <translation>Filter Materialname</translation>
    </message>
    <message>
        <source>Producer Filter</source>
        <translation>Filter Hersteller</translation>
    </message>
    <message>
        <source>Data source filter</source>
        <translation>Filter Datenquelle</translation>
    </message>
    <message>
        <source>Comment filter</source>
        <translation>Filter Kommentar</translation>
    </message>
    <message>
        <source>Selected Material:</source>
        <translation>Gewähltes Material:</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nichts</translation>
    </message>
    <message>
        <source>Remarks</source>
        <translation>Bemerkungen</translation>
    </message>
</context>
<context>
    <name>QtVela::MaterialTableModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Producer</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>ProductName</source>
        <translation>Produktname</translation>
    </message>
    <message>
        <source>DataSource</source>
        <translation>Datenquelle</translation>
    </message>
    <message>
        <source>%1 [kg/m%2]</source>
        <translation>%1 [kg/m%2]</translation>
    </message>
    <message>
        <source>cp [J/kgK]</source>
        <translation>cp [J/kgK]</translation>
    </message>
    <message>
        <source>%1 [W/mK]</source>
        <translation>%1 [W/mK]</translation>
    </message>
    <message>
        <source>%1 [-]</source>
        <translation>%1 [-]</translation>
    </message>
    <message>
        <source>W80 [kg/m%1]</source>
        <translation>W80 [kg/m%1]</translation>
    </message>
    <message>
        <source>WSat [kg/m%1]</source>
        <translation>WSat [kg/m%1]</translation>
    </message>
    <message>
        <source>Aw
[kg/m%1s%2]</source>
        <translation>Aw
[kg/m%1s%2]</translation>
    </message>
    <message>
        <source>sd [m]</source>
        <translation>sd [m]</translation>
    </message>
    <message>
        <source>Kair [s/m]</source>
        <translation>Kair [s/m]</translation>
    </message>
</context>
<context>
    <name>QtVela::ReportPreview</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Input Report 1D</source>
        <translation>Eingabebericht 1D</translation>
    </message>
    <message>
        <source>General Appearance</source>
        <translation>Allgemeines Erscheinungsbild</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Page numbers in footer</source>
        <translation>Seitenzahlen in der Fußzeile</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Drucken ...</translation>
    </message>
    <message>
        <source>Write pdf ...</source>
        <translation>PDF schreiben ...</translation>
    </message>
    <message>
        <source>Page Setup ...</source>
        <translation>Seite einrichten ...</translation>
    </message>
    <message>
        <source>Zoom in in prieview</source>
        <translation>Vorschau vergrößern</translation>
    </message>
    <message>
        <source>Zoom out in preview</source>
        <translation>Vorschau verkleinern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Export current page to pdf file</source>
        <translation>Aktuelle Seite in eine PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>Export page ...</source>
        <translation>Seite exportieren ...</translation>
    </message>
    <message>
        <source>Fit Page in View</source>
        <translation>Ganze Seite</translation>
    </message>
    <message>
        <source>Fit to Page Width</source>
        <translation>Seitenbreite</translation>
    </message>
    <message>
        <source>Custom Zoom</source>
        <translation>Eigener Zoom</translation>
    </message>
    <message>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error while printing report.</source>
        <translation>Fehler beim Drucken des Berichts.</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>Pdf file (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>Cannot write file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 export</source>
        <translation>%1-Export</translation>
    </message>
    <message>
        <source>Export to file &apos;%1&apos; successful.</source>
        <translation>Export in die Datei &apos;%1&apos; erfolgreich.</translation>
    </message>
    <message>
        <source>%1 export failed</source>
        <translation>%1-Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Export file</source>
        <translation>Datei exportieren</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
</context>
<context>
    <name>QtVela::ValidatingLineEditUnit</name>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>QtVela::ValueInputComboBox</name>
    <message>
        <source>Input error</source>
        <translation>Eingabefehler</translation>
    </message>
    <message>
        <source>A valid numeric number is needed.</source>
        <translation>Eine gültige Zahl wird benötigt.</translation>
    </message>
</context>
<context>
    <name>RSC::LoginWidget</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Login failure</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error sending login message.</source>
        <translation>Fehler beim Senden der Anmeldung.</translation>
    </message>
    <message>
        <source>Login successful</source>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>Logged out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>Already connected</source>
        <translation>Bereits verbunden</translation>
    </message>
    <message>
        <source>Already connected, logout first.</source>
        <translation>Bereits verbunden, bitte zuerst abmelden.</translation>
    </message>
    <message>
        <source>Connecting to server...</source>
        <translation>Verbindung zum Server wird aufgebaut...</translation>
    </message>
    <message>
        <source>Warning: unencrypted connection, the login can be read on the network.</source>
        <translation>Warnung: unverschlüsselte Verbindung, die Anmeldung ist im Netzwerk lesbar.</translation>
    </message>
    <message>
        <source>Login and connection required.</source>
        <translation>Anmeldung und Verbindung erforderlich.</translation>
    </message>
</context>
<context>
    <name>RSC::RemoteSolverClientBase</name>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>The CA certificate file &apos;%1&apos; could not be read.</source>
        <translation>Die CA-Zertifikatsdatei &apos;%1&apos; konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Login successful</source>
        <translation>Anmeldung erfolgreich</translation>
    </message>
    <message>
        <source>Requesting solver list...</source>
        <translation>Liste der Löser wird abgefragt...</translation>
    </message>
    <message>
        <source>Logged out</source>
        <translation>Abgemeldet</translation>
    </message>
    <message>
        <source>Command failed</source>
        <translation>Befehl fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error processing command, see server log.</source>
        <translation>Fehler bei der Verarbeitung des Befehls, siehe Serverprotokoll.</translation>
    </message>
    <message>
        <source>Invalid message from server.</source>
        <translation>Ungültige Nachricht vom Server.</translation>
    </message>
    <message>
        <source>Connection time out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Timeout on server connection.</source>
        <translation>Zeitüberschreitung der Serververbindung.</translation>
    </message>
    <message>
        <source>Remote host closed the connection.</source>
        <translation>Der Server hat die Verbindung geschlossen.</translation>
    </message>
    <message>
        <source>The host was not found.</source>
        <translation>Der Server wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The connection was refused by the peer. Make sure the server is running.</source>
        <translation>Die Verbindung wurde von der Gegenseite abgelehnt. Prüfen Sie, ob der Server läuft.</translation>
    </message>
    <message>
        <source>The following error occurred: %1.</source>
        <translation>Folgender Fehler ist aufgetreten: %1.</translation>
    </message>
    <message>
        <source>Server timeout</source>
        <translation>Zeitüberschreitung des Servers</translation>
    </message>
    <message>
        <source>Server timed out.</source>
        <translation>Zeitüberschreitung des Servers.</translation>
    </message>
</context>
<context>
    <name>RSC::StatusWidget</name>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Save results</source>
        <translation>Ergebnisse speichern</translation>
    </message>
    <message>
        <source>Login and connection required.</source>
        <translation>Anmeldung und Verbindung erforderlich.</translation>
    </message>
    <message>
        <source>Invalid server reply</source>
        <translation>Ungültige Serverantwort</translation>
    </message>
    <message>
        <source>Invalid server reply (mismatching versions of server and client?).</source>
        <translation>Ungültige Serverantwort (unterschiedliche Versionen von Server und Client?).</translation>
    </message>
    <message>
        <source>%1 jobs for this user</source>
        <translation>%1 Aufträge dieses Benutzers</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Benutzer-ID</translation>
    </message>
    <message>
        <source>Solver ID</source>
        <translation>Löser-ID</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Pfad</translation>
    </message>
    <message>
        <source>Progress Msg</source>
        <translation>Fortschrittsmeldung</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Herunterladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Job download failed.</source>
        <translation>Das Herunterladen des Auftrags ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Job Kill</source>
        <translation>Auftrag abbrechen</translation>
    </message>
    <message>
        <source>Job terminated via signal (may take a second to actually stop).</source>
        <translation>Der Auftrag wurde per Signal beendet (bis er tatsächlich anhält, kann es eine Sekunde dauern).</translation>
    </message>
    <message>
        <source>Downloading job #%1</source>
        <translation>Auftrag #%1 wird heruntergeladen</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Error starting external application</source>
        <translation>Fehler beim Starten eines externen Programms</translation>
    </message>
    <message>
        <source>Do not show this dialog again.</source>
        <translation>Diesen Dialog nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Missing user preferences</source>
        <translation>Fehlende Benutzereinstellungen</translation>
    </message>
    <message>
        <source>Please open the preferences dialog and specify a text editor first!</source>
        <translation>Bitte öffnen Sie den Einstellungsdialog und geben Sie zuerst einen Texteditor an!</translation>
    </message>
    <message>
        <source>Text editor &apos;%1&apos; could not be started.</source>
        <translation>Der Texteditor &apos;%1&apos; konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>StatusWidget</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Auto-refresh interval [s]</source>
        <translation>Intervall der automatischen Aktualisierung [s]</translation>
    </message>
    <message>
        <source>Set number of seconds before status is refreshed automatically.</source>
        <translation>Anzahl der Sekunden, nach denen der Status automatisch aktualisiert wird.</translation>
    </message>
    <message>
        <source>Jobs on server:</source>
        <translation>Aufträge auf dem Server:</translation>
    </message>
    <message>
        <source>Kill</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Get Results</source>
        <translation>Ergebnisse holen</translation>
    </message>
</context>
<context>
    <name>V2D::AssignmentStyleDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Area Styles</source>
        <translation>Flächenstile</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Field Conditions</source>
        <translation>Feldbedingungen</translation>
    </message>
    <message>
        <source>Initial Conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>Apply To Multi-Selection</source>
        <translation>Auf Mehrfachauswahl anwenden</translation>
    </message>
    <message>
        <source>Alpha</source>
        <translation>Alpha</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Füllmuster</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Sichtbar</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Voll</translation>
    </message>
    <message>
        <source>BDiag</source>
        <translation>Schräg /</translation>
    </message>
    <message>
        <source>FDiag</source>
        <translation>Schräg \</translation>
    </message>
    <message>
        <source>DiagCross</source>
        <translation>Kreuz schräg</translation>
    </message>
    <message>
        <source>Dense4</source>
        <translation>Dicht 4</translation>
    </message>
    <message>
        <source>Dense6</source>
        <translation>Dicht 6</translation>
    </message>
    <message>
        <source>Hor</source>
        <translation>Waagerecht</translation>
    </message>
    <message>
        <source>Ver</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Cross</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>Reset Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>V2D::ItemVisibilityWidget</name>
    <message>
        <source>Materials</source>
        <translation>Materialien</translation>
    </message>
    <message>
        <source>Contact conditions</source>
        <translation>Kontaktbedingungen</translation>
    </message>
    <message>
        <source>Outputs</source>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Interfaces</source>
        <translation>Oberflächen</translation>
    </message>
    <message>
        <source>Field conditions</source>
        <translation>Feldbedingungen</translation>
    </message>
    <message>
        <source>Initial conditions</source>
        <translation>Anfangsbedingungen</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
</context>
<context>
    <name>V2D::SidePanel</name>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Selected Items</source>
        <translation>Gewählte Elemente</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Line Width</source>
        <translation>Linienbreite</translation>
    </message>
    <message>
        <source>Export Measurement Chains</source>
        <translation>Maßketten exportieren</translation>
    </message>
    <message>
        <source>Import Measurement Chains</source>
        <translation>Maßketten importieren</translation>
    </message>
    <message>
        <source>Xml exported!</source>
        <translation>XML exportiert!</translation>
    </message>
</context>
<context>
    <name>V2D::Widget2DView</name>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Sketch2D Export</source>
        <translation>Sketch2D-Export</translation>
    </message>
    <message>
        <source>Exported from Sketch2DDialog</source>
        <translation>Exportiert aus dem Sketch2D-Dialog</translation>
    </message>
    <message>
        <source>Export Sketch</source>
        <translation>Skizze exportieren</translation>
    </message>
    <message>
        <source>PNG Image (*.png);;SVG Vector Graphic (*.svg);;PDF Document (*.pdf)</source>
        <translation>PNG-Bild (*.png);;SVG-Vektorgrafik (*.svg);;PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>The sketch could not be exported to &apos;%1&apos;.</source>
        <translation>Die Skizze konnte nicht nach &apos;%1&apos; exportiert werden.</translation>
    </message>
    <message>
        <source>XML Files (*.xml)</source>
        <translation>XML-Dateien (*.xml)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Rect Zoom</source>
        <translation>Rechteckzoom</translation>
    </message>
    <message>
        <source>Area Styles</source>
        <translation>Flächenstile</translation>
    </message>
    <message>
        <source>&amp;Export Image</source>
        <translation>Bild &amp;exportieren</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>In die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>New Horizontal Measurement Chain</source>
        <translation>Neue waagerechte Maßkette</translation>
    </message>
    <message>
        <source>New Vertical Measurement Chain</source>
        <translation>Neue senkrechte Maßkette</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Toggle Grid</source>
        <translation>Gitter ein/aus</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>CHL::AbstractChartModel</name>
    <message>
        <source>Unknown keyword for legend position in &apos;Position&apos; tag: %1. Bottom position will be used instead.</source>
        <translation>Unbekanntes Schlüsselwort für die Legendenposition im Tag &apos;Position&apos;: %1. Stattdessen wird die Position unten verwendet.</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>CHL::Chart</name>
    <message>
        <source>Cannot set logarithmic axis for colormap plot.</source>
        <translation>Für ein Farbflächendiagramm ist keine logarithmische Achse möglich.</translation>
    </message>
    <message>
        <source>Image has been copied to the clipboard.</source>
        <translation>Das Bild wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>Error applying chart style from file</source>
        <translation>Fehler beim Anwenden des Diagrammstils aus der Datei</translation>
    </message>
</context>
<context>
    <name>CHL::ChartFormatSelectionDialog</name>
    <message>
        <source>Select settings to apply to current chart</source>
        <translation>Einstellungen wählen, die auf das aktuelle Diagramm angewendet werden</translation>
    </message>
    <message>
        <source>All settings</source>
        <translation>Alle Einstellungen</translation>
    </message>
    <message>
        <source>General chart settings</source>
        <translation>Allgemeine Diagrammeinstellungen</translation>
    </message>
    <message>
        <source>Legend settings</source>
        <translation>Legendeneinstellungen</translation>
    </message>
    <message>
        <source>x-Axis</source>
        <translation>x-Achse</translation>
    </message>
    <message>
        <source>Left y-Axis</source>
        <translation>Linke y-Achse</translation>
    </message>
    <message>
        <source>Right y-Axis</source>
        <translation>Rechte y-Achse</translation>
    </message>
    <message>
        <source>Line styles and formatting</source>
        <translation>Linienstile und Formatierung</translation>
    </message>
    <message>
        <source>Color map and color legend settings</source>
        <translation>Einstellungen für Farbskala und Farblegende</translation>
    </message>
</context>
<context>
    <name>CHL::ColorMapEditWidget</name>
    <message>
        <source>Error writing color map file &apos;%1&apos;: %2</source>
        <translation>Fehler beim Schreiben der Farbskalendatei &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Value Range</source>
        <translation>Wertebereich</translation>
    </message>
    <message>
        <source>Calculate Global Min/Max</source>
        <translation>Globales Min/Max berechnen</translation>
    </message>
    <message>
        <source>Edit Color Map</source>
        <translation>Farbskala bearbeiten</translation>
    </message>
    <message>
        <source>Intervals in color map:</source>
        <translation>Intervalle der Farbskala:</translation>
    </message>
    <message>
        <source>Generate color map</source>
        <translation>Farbskala erzeugen</translation>
    </message>
    <message>
        <source>The new color map will be generated using HSV between first and last color.</source>
        <translation>Die neue Farbskala wird im HSV-Farbraum zwischen der ersten und der letzten Farbe erzeugt.</translation>
    </message>
    <message>
        <source>Invert colormap</source>
        <translation>Farbskala umkehren</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Vorlagen</translation>
    </message>
    <message>
        <source>Load Color Map...</source>
        <translation>Farbskala laden...</translation>
    </message>
    <message>
        <source>Save Color Map...</source>
        <translation>Farbskala speichern...</translation>
    </message>
    <message>
        <source>This preset is currently unused. You may save a color map in directory %1 to fill this slot.</source>
        <translation>Diese Vorlage ist derzeit nicht belegt. Sie können eine Farbskala im Verzeichnis %1 speichern, um diesen Platz zu belegen.</translation>
    </message>
    <message>
        <source>Select Color Map File</source>
        <translation>Farbskaladatei auswählen</translation>
    </message>
    <message>
        <source>Color map files (*.t4colormap);;All files (*.*)</source>
        <translation>Farbskaladateien (*.t4colormap);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>File error</source>
        <translation>Dateifehler</translation>
    </message>
    <message>
        <source>Writing the color map to file &apos;%1&apos; failed.</source>
        <translation>Das Schreiben der Farbskala in die Datei &apos;%1&apos; ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Reading the color map from file &apos;%1&apos; failed. See the log file for details.</source>
        <translation>Das Lesen der Farbskala aus der Datei &apos;%1&apos; ist fehlgeschlagen. Einzelheiten stehen in der Protokolldatei.</translation>
    </message>
</context>
<context>
    <name>FooterFrame</name>
    <message>
        <source>&lt;small&gt;Page %1 of %2&lt;/small&gt;</source>
        <translation>&lt;small&gt;Seite %1 von %2&lt;/small&gt;</translation>
    </message>
</context>
<context>
    <name>HyrBasicEditDialog</name>
    <message>
        <source>A number is expected here.</source>
        <translation>Hier wird eine Zahl erwartet.</translation>
    </message>
</context>
<context>
    <name>HyrColorPreviewWidget</name>
    <message>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
</context>
<context>
    <name>HyrConstantsWidget</name>
    <message>
        <source>Built-in constants and definitions</source>
        <translation>Eingebaute Konstanten und Definitionen</translation>
    </message>
    <message>
        <source>Constants</source>
        <translation>Konstanten</translation>
    </message>
    <message>
        <source>Quantities</source>
        <translation>Größen</translation>
    </message>
    <message>
        <source>Universal gas constant</source>
        <translation>Universelle Gaskonstante</translation>
    </message>
    <message>
        <source>Gas constant for water vapor (or in kgm2/s2kgK or m2/s2K)</source>
        <translation>Gaskonstante von Wasserdampf (oder in kgm2/s2kgK oder m2/s2K)</translation>
    </message>
    <message>
        <source>Gas constant for dry air</source>
        <translation>Gaskonstante trockener Luft</translation>
    </message>
    <message>
        <source>Density of water</source>
        <translation>Dichte von Wasser</translation>
    </message>
    <message>
        <source>Density of air at 20 degC</source>
        <translation>Dichte von Luft bei 20 °C</translation>
    </message>
    <message>
        <source>Density of water ice at 0 degC</source>
        <translation>Dichte von Eis bei 0 °C</translation>
    </message>
    <message>
        <source>Specific heat capacity of the liquid water</source>
        <translation>Spezifische Wärmekapazität von flüssigem Wasser</translation>
    </message>
    <message>
        <source>Specific heat capacity of the ice</source>
        <translation>Spezifische Wärmekapazität von Eis</translation>
    </message>
    <message>
        <source>Specific heat capacity of the water vapor</source>
        <translation>Spezifische Wärmekapazität von Wasserdampf</translation>
    </message>
    <message>
        <source>Specific heat capacity of dry air</source>
        <translation>Spezifische Wärmekapazität trockener Luft</translation>
    </message>
    <message>
        <source>Specific heat of evaporation of water vapor (w.r.t. 0K)</source>
        <translation>Spezifische Verdampfungsenthalpie von Wasser (bezogen auf 0 K)</translation>
    </message>
    <message>
        <source>Specific heat of crystallization of ice (w.r.t. 0K)</source>
        <translation>Spezifische Erstarrungsenthalpie von Eis (bezogen auf 0 K)</translation>
    </message>
    <message>
        <source>Reference gas/air pressure</source>
        <translation>Bezugsdruck von Gas/Luft</translation>
    </message>
    <message>
        <source>Temperature used for isothermal calculations</source>
        <translation>Temperatur isothermer Berechnungen</translation>
    </message>
    <message>
        <source>Reference temperature</source>
        <translation>Bezugstemperatur</translation>
    </message>
    <message>
        <source>Water vapor diffusivity in air at reference temperature</source>
        <translation>Diffusionskoeffizient von Wasserdampf in Luft bei Bezugstemperatur</translation>
    </message>
</context>
<context>
    <name>HyrConstructionGraphicsView</name>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Rotation Axis</source>
        <translation>Rotationsachse</translation>
    </message>
</context>
<context>
    <name>HyrCreateVariantDialog</name>
    <message>
        <source>Create new project variant</source>
        <translation>Neue Projektvariante anlegen</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;The description for the new project variant will be shown in the variant manager and the project information page.&lt;/p&gt;&lt;p&gt;You may select an alternative filename, as long as there isn&apos;t a file with this name, yet.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Die Beschreibung der neuen Projektvariante wird in der Variantenverwaltung und auf der Seite der Projektinformationen angezeigt.&lt;/p&gt;&lt;p&gt;Sie können einen anderen Dateinamen wählen, solange noch keine Datei dieses Namens existiert.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Filename (without extension):</source>
        <translation>Dateiname (ohne Endung):</translation>
    </message>
    <message>
        <source>A new variant based on project file &apos;%1&apos;.</source>
        <translation>Eine neue Variante auf Grundlage der Projektdatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Valid filename required</source>
        <translation>Gültiger Dateiname erforderlich</translation>
    </message>
    <message>
        <source>The new variant needs a unique file name.</source>
        <translation>Die neue Variante braucht einen eindeutigen Dateinamen.</translation>
    </message>
    <message>
        <source>A file with this variant name exists already, please select another one!</source>
        <translation>Eine Datei mit diesem Variantennamen existiert bereits, bitte wählen Sie einen anderen!</translation>
    </message>
</context>
<context>
    <name>HyrPlaceholderDialog</name>
    <message>
        <source>%1 is not available yet.</source>
        <translation>%1 ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>HyrPlaceholderWidget</name>
    <message>
        <source>%1 is not available yet.</source>
        <translation>%1 ist noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>HyrPreferencesPageAppearance</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Global font size:</source>
        <translation>Globale Schriftgröße:</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Set to 0 to use desktop defaults. Style and font size changes take effect after restart of program.</source>
        <translation>0 verwendet die Vorgaben des Desktops. Änderungen von Stil und Schriftgröße wirken nach einem Neustart des Programms.</translation>
    </message>
    <message>
        <source>Application style:</source>
        <translation>Programmstil:</translation>
    </message>
    <message>
        <source>Construction View</source>
        <translation>Konstruktionsansicht</translation>
    </message>
    <message>
        <source>Color for selected elements:</source>
        <translation>Farbe ausgewählter Elemente:</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Durchsichtig</translation>
    </message>
    <message>
        <source>0 %</source>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Opaque</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>Color for highlighted elements:</source>
        <translation>Farbe hervorgehobener Elemente:</translation>
    </message>
    <message>
        <source>Restore default colors</source>
        <translation>Standardfarben wiederherstellen</translation>
    </message>
    <message>
        <source>Length unit</source>
        <translation>Längeneinheit</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemvorgabe</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>HyrPreferencesPageDirectories</name>
    <message>
        <source>User-defined directories</source>
        <translation>Benutzerdefinierte Verzeichnisse</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;User material database directory (replaces the &lt;span style=&quot; font-style:italic;&quot;&gt;${User Material Database}&lt;/span&gt; placeholder):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verzeichnis der Nutzermaterialdatenbank (ersetzt den Platzhalter &lt;span style=&quot; font-style:italic;&quot;&gt;${User Material Database}&lt;/span&gt;):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;User climate data directory (replaces the &lt;span style=&quot; font-style:italic;&quot;&gt;${User Climate Database}&lt;/span&gt; placeholder):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verzeichnis der Nutzerklimadaten (ersetzt den Platzhalter &lt;span style=&quot; font-style:italic;&quot;&gt;${User Climate Database}&lt;/span&gt;):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Directory for templates:</source>
        <translation>Verzeichnis für Vorlagen:</translation>
    </message>
    <message>
        <source>Built-in storage locations</source>
        <translation>Eingebaute Speicherorte</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Caution&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Changing built-in installation paths will cause problems when updating the software. The installer will only write into the standard installation paths and you may need to manually copy updated materials/climate data to your custom directories. Hence, editing is disabled in the user interface.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-weight:700;&quot;&gt;Achtung&lt;/span&gt;&lt;/p&gt;&lt;p&gt;Geänderte eingebaute Installationspfade führen bei Aktualisierungen der Software zu Problemen. Das Installationsprogramm schreibt nur in die Standard-Installationspfade, und aktualisierte Materialien/Klimadaten müssten Sie selbst in Ihre eigenen Verzeichnisse kopieren. Deshalb ist die Bearbeitung in der Oberfläche gesperrt.&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Material database directory (replaces the &lt;span style=&quot; font-style:italic;&quot;&gt;${Material Database}&lt;/span&gt; placeholder):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verzeichnis der Materialdatenbank (ersetzt den Platzhalter &lt;span style=&quot; font-style:italic;&quot;&gt;${Material Database}&lt;/span&gt;):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Climate database directory (replaces the &lt;span style=&quot; font-style:italic;&quot;&gt;${Climate Database}&lt;/span&gt; placeholder):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Verzeichnis der Klimadatenbank (ersetzt den Platzhalter &lt;span style=&quot; font-style:italic;&quot;&gt;${Climate Database}&lt;/span&gt;):&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Examples directory:</source>
        <translation>Verzeichnis der Beispiele:</translation>
    </message>
</context>
<context>
    <name>HyrPreferencesPageProject</name>
    <message>
        <source>Project options</source>
        <translation>Projektoptionen</translation>
    </message>
    <message>
        <source>Write complete project</source>
        <translation>Vollständiges Projekt schreiben</translation>
    </message>
</context>
<context>
    <name>HyrProjectInformationDialog</name>
    <message>
        <source>Project information</source>
        <translation>Projektinformationen</translation>
    </message>
</context>
<context>
    <name>HyrShowHelpDialog</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>HyrThreadMaterialDBUpdater</name>
    <message>
        <source>Cannot access built-in material database &apos;%1&apos;</source>
        <translation>Kein Zugriff auf die eingebaute Materialdatenbank &apos;%1&apos;</translation>
    </message>
    <message>
        <source>User material data directory &apos;%1&apos; does not exist and cannot be created (permission denied?).</source>
        <translation>Das Verzeichnis der Nutzermaterialdaten &apos;%1&apos; existiert nicht und kann nicht angelegt werden (fehlende Berechtigung?).</translation>
    </message>
    <message>
        <source>Error reading material data file &apos;%1&apos;</source>
        <translation>Fehler beim Lesen der Materialdatei &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>HyrUndoAddMaterial</name>
    <message>
        <source>Adding material &apos;%1&apos;</source>
        <translation>Material &apos;%1&apos; hinzufügen</translation>
    </message>
</context>
<context>
    <name>HyrUndoAssessmentSettings</name>
    <message>
        <source>Project information modified</source>
        <translation>Projektinformationen geändert</translation>
    </message>
</context>
<context>
    <name>HyrUndoLocationParameter</name>
    <message>
        <source>Climate location changed</source>
        <translation>Klimastandort geändert</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyBoundaryCond</name>
    <message>
        <source>Modify boundary condition</source>
        <translation>Randbedingung ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyClimateCond</name>
    <message>
        <source>Modify climate condition</source>
        <translation>Klimabedingung ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyContactCond</name>
    <message>
        <source>Modify contact condition</source>
        <translation>Kontaktbedingung ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyFieldCond</name>
    <message>
        <source>Modify field condition</source>
        <translation>Feldbedingung ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyInitialCond</name>
    <message>
        <source>Modify initial condition</source>
        <translation>Anfangsbedingung ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyInterface</name>
    <message>
        <source>Modify interface</source>
        <translation>Oberfläche ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyMaterial</name>
    <message>
        <source>Modify material reference &apos;%1&apos;</source>
        <translation>Materialreferenz &apos;%1&apos; ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyOutput</name>
    <message>
        <source>Modify output</source>
        <translation>Ausgabe ändern</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifyOutputGrid</name>
    <message>
        <source>Modified output grid</source>
        <translation>Ausgabegitter geändert</translation>
    </message>
</context>
<context>
    <name>HyrUndoModifySchedule</name>
    <message>
        <source>Modified schedule</source>
        <translation>Zeitplan geändert</translation>
    </message>
</context>
<context>
    <name>HyrUndoProjectDescription</name>
    <message>
        <source>Project description modified</source>
        <translation>Projektbeschreibung geändert</translation>
    </message>
</context>
<context>
    <name>HyrUndoProjectInformation</name>
    <message>
        <source>Project information modified</source>
        <translation>Projektinformationen geändert</translation>
    </message>
</context>
<context>
    <name>HyrUndoRemoveBoundaryCond</name>
    <message>
        <source>Removing used definition</source>
        <translation>Benutzte Definition entfernen</translation>
    </message>
    <message>
        <source>The definition is still being used by the following conditions: %1. Should it be deleted anyway?</source>
        <translation>Die Definition wird noch von folgenden Bedingungen verwendet: %1. Soll sie trotzdem gelöscht werden?</translation>
    </message>
    <message>
        <source>Removed boundary condition &apos;%1&apos;</source>
        <translation>Randbedingung &apos;%1&apos; entfernt</translation>
    </message>
</context>
<context>
    <name>HyrUndoRemoveClimateCond</name>
    <message>
        <source>Removing used definition</source>
        <translation>Benutzte Definition entfernen</translation>
    </message>
    <message>
        <source>The definition is still being used by the following conditions: %1. Should it be deleted anyway?</source>
        <translation>Die Definition wird noch von folgenden Bedingungen verwendet: %1. Soll sie trotzdem gelöscht werden?</translation>
    </message>
    <message>
        <source>Removed climate condition &apos;%1&apos;</source>
        <translation>Klimabedingung &apos;%1&apos; entfernt</translation>
    </message>
</context>
<context>
    <name>HyrUndoRemoveDefinition</name>
    <message>
        <source>Surface/Boundary</source>
        <translation>Oberfläche/Rand</translation>
    </message>
    <message>
        <source>Initial Condition</source>
        <translation>Anfangsbedingung</translation>
    </message>
    <message>
        <source>Field Condition</source>
        <translation>Feldbedingung</translation>
    </message>
    <message>
        <source>Contact Condition</source>
        <translation>Kontaktbedingung</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>Removed definition &apos;%1&apos; of type &apos;%2&apos;</source>
        <translation>Definition &apos;%1&apos; vom Typ &apos;%2&apos; entfernt</translation>
    </message>
</context>
<context>
    <name>HyrUndoRemoveInterface</name>
    <message>
        <source>Removing used definition</source>
        <translation>Benutzte Definition entfernen</translation>
    </message>
    <message>
        <source>The definition is still being used by the following conditions: %1. Should it be deleted anyway?</source>
        <translation>Die Definition wird noch von folgenden Bedingungen verwendet: %1. Soll sie trotzdem gelöscht werden?</translation>
    </message>
    <message>
        <source>Removed definition &apos;%1&apos; of type &apos;%2&apos;</source>
        <translation>Definition &apos;%1&apos; vom Typ &apos;%2&apos; entfernt</translation>
    </message>
    <message>
        <source>Surface/Boundary</source>
        <translation>Oberfläche/Rand</translation>
    </message>
</context>
<context>
    <name>HyrUndoRemoveMaterial</name>
    <message>
        <source>Removed material &apos;%1&apos;</source>
        <translation>Material &apos;%1&apos; entfernt</translation>
    </message>
</context>
<context>
    <name>HyrUndoRemoveOutputGrid</name>
    <message>
        <source>Removing used definition</source>
        <translation>Benutzte Definition entfernen</translation>
    </message>
    <message>
        <source>The output grid is still being used by the following output files: %1. Should it be deleted anyway?</source>
        <translation>Das Ausgabegitter wird noch von folgenden Ausgabedateien verwendet: %1. Soll es trotzdem gelöscht werden?</translation>
    </message>
    <message>
        <source>Removed output grid &apos;%1&apos;</source>
        <translation>Ausgabegitter &apos;%1&apos; entfernt</translation>
    </message>
</context>
<context>
    <name>HyrUndoRemoveSchedule</name>
    <message>
        <source>Removing used definition</source>
        <translation>Benutzte Definition entfernen</translation>
    </message>
    <message>
        <source>The schedule is still being used by the following conditions: %1. Should it be deleted anyway?</source>
        <translation>Der Zeitplan wird noch von folgenden Bedingungen verwendet: %1. Soll er trotzdem gelöscht werden?</translation>
    </message>
    <message>
        <source>Removed schedule &apos;%1&apos;</source>
        <translation>Zeitplan &apos;%1&apos; entfernt</translation>
    </message>
</context>
<context>
    <name>HyrUndoSketchSettings</name>
    <message>
        <source>Construction sketch modified</source>
        <translation>Konstruktionsskizze geändert</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ClimateTreeModelDatabase</name>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ClimateTreeModelRemote</name>
    <message>
        <source>World</source>
        <translation>Welt</translation>
    </message>
    <message>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Asia</source>
        <translation>Asien</translation>
    </message>
    <message>
        <source>Africa</source>
        <translation>Afrika</translation>
    </message>
    <message>
        <source>South Pacific</source>
        <translation>Südpazifik</translation>
    </message>
    <message>
        <source>South America</source>
        <translation>Südamerika</translation>
    </message>
    <message>
        <source>North America</source>
        <translation>Nordamerika</translation>
    </message>
    <message>
        <source>Antarctica</source>
        <translation>Antarktis</translation>
    </message>
    <message>
        <source>Somewhere</source>
        <translation>Irgendwo</translation>
    </message>
    <message>
        <source>Create climate model</source>
        <translation>Klimamodell erzeugen</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MTEOGUI::ZoomingTableView</name>
    <message>
        <source>Cannot paste into disabled column. Please select editable column, first!</source>
        <translation>In eine gesperrte Spalte kann nicht eingefügt werden. Bitte wählen Sie zuerst eine bearbeitbare Spalte!</translation>
    </message>
    <message>
        <source>Row #%1 contains %2 colums, but previous row(s) contained %3.</source>
        <translation>Zeile #%1 enthält %2 Spalten, vorherige Zeilen enthielten aber %3.</translation>
    </message>
    <message>
        <source>Time value %1 in row #%2 is a value, but previous rows had a date/time stamp.</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist eine Zahl, vorherige Zeilen hatten aber einen Datums-/Zeitstempel.</translation>
    </message>
    <message>
        <source>Time value %1 in row #%2 is neither a number nor a value date/time stamp (expected format is &apos;dd.MM.yyyy hh:mm:ss&apos;).</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist weder eine Zahl noch ein gültiger Datums-/Zeitstempel (erwartetes Format ist &apos;dd.MM.yyyy hh:mm:ss&apos;).</translation>
    </message>
    <message>
        <source>Time value %1 in row #%2 is a date/time stamp, but previous rows had a number value.</source>
        <translation>Der Zeitwert %1 in Zeile #%2 ist ein Datums-/Zeitstempel, vorherige Zeilen hatten aber einen Zahlenwert.</translation>
    </message>
    <message>
        <source>Value %1 in column 1 of row #%2 is not a valid number.</source>
        <translation>Der Wert %1 in Spalte 1 der Zeile #%2 ist keine gültige Zahl.</translation>
    </message>
    <message>
        <source>Value %1 in column %2 of row #%3 is not a valid number.</source>
        <translation>Der Wert %1 in Spalte %2 der Zeile #%3 ist keine gültige Zahl.</translation>
    </message>
</context>
<context>
    <name>PanelButton</name>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
</context>
<context>
    <name>QtVela::AutoUpdater</name>
    <message>
        <source>Network error: %1</source>
        <translation>Netzwerkfehler: %1</translation>
    </message>
    <message>
        <source>Update information names an invalid installer file &apos;%1&apos;.</source>
        <translation>Die Aktualisierungsinformation nennt eine ungültige Installationsdatei &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Update address &apos;%1&apos; is not a secure (https) address.</source>
        <translation>Die Aktualisierungsadresse &apos;%1&apos; ist keine sichere (https-)Adresse.</translation>
    </message>
    <message>
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Could not retrieve update information.</source>
        <translation>Die Aktualisierungsinformation konnte nicht abgerufen werden.</translation>
    </message>
    <message>
        <source>Update check</source>
        <translation>Aktualisierungsprüfung</translation>
    </message>
    <message>
        <source>The offered version &apos;%1&apos; cannot be compared with this version.</source>
        <translation>Die angebotene Version &apos;%1&apos; kann nicht mit dieser Version verglichen werden.</translation>
    </message>
    <message>
        <source>No update available</source>
        <translation>Keine Aktualisierung verfügbar</translation>
    </message>
    <message>
        <source>There is currently no update available for this software and platform/OS.</source>
        <translation>Für diese Software und diese Plattform/dieses Betriebssystem ist derzeit keine Aktualisierung verfügbar.</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; was not found</source>
        <translation>Der Server &apos;%1&apos; wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; refused the connection</source>
        <translation>Der Server &apos;%1&apos; hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; closed the connection</source>
        <translation>Der Server &apos;%1&apos; hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; did not answer in time</source>
        <translation>Der Server &apos;%1&apos; hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the request was cancelled</source>
        <translation>Die Anfrage wurde abgebrochen</translation>
    </message>
    <message>
        <source>no secure connection to the server &apos;%1&apos; could be established</source>
        <translation>Zum Server &apos;%1&apos; konnte keine sichere Verbindung aufgebaut werden</translation>
    </message>
    <message>
        <source>the network is not available</source>
        <translation>Das Netzwerk ist nicht verfügbar</translation>
    </message>
    <message>
        <source>the proxy server cannot be reached</source>
        <translation>Der Proxy-Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; has no &apos;%2&apos;</source>
        <translation>Der Server &apos;%1&apos; hat kein &apos;%2&apos;</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; refused the access</source>
        <translation>Der Server &apos;%1&apos; hat den Zugriff verweigert</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; sent the request on too often or to an insecure address</source>
        <translation>Der Server &apos;%1&apos; hat die Anfrage zu oft oder an eine unsichere Adresse weitergeleitet</translation>
    </message>
    <message>
        <source>the server &apos;%1&apos; reported an error</source>
        <translation>Der Server &apos;%1&apos; hat einen Fehler gemeldet</translation>
    </message>
</context>
<context>
    <name>QtVela::ConstructionGraphicsSceneBase</name>
    <message>
        <source>Layer widths in [%1]</source>
        <translation>Schichtdicken in [%1]</translation>
    </message>
</context>
<context>
    <name>QtVela::ConstructionView</name>
    <message>
        <source>Construction Sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
</context>
<context>
    <name>QtVela::ConstructionViewWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Assign material</source>
        <translation>Material zuweisen</translation>
    </message>
    <message>
        <source>Assign material to the selected layer</source>
        <translation>Der gewählten Schicht ein Material zuweisen</translation>
    </message>
    <message>
        <source>Insert layer left</source>
        <translation>Schicht links einfügen</translation>
    </message>
    <message>
        <source>Insert a new layer left from selected one</source>
        <translation>Links von der gewählten Schicht eine neue Schicht einfügen</translation>
    </message>
    <message>
        <source>Insert layer right</source>
        <translation>Schicht rechts einfügen</translation>
    </message>
    <message>
        <source>Insert a new layer right from selected one</source>
        <translation>Rechts von der gewählten Schicht eine neue Schicht einfügen</translation>
    </message>
    <message>
        <source>Remove layer</source>
        <translation>Schicht entfernen</translation>
    </message>
    <message>
        <source>Remove selected layer</source>
        <translation>Gewählte Schicht entfernen</translation>
    </message>
    <message>
        <source>Move layer left</source>
        <translation>Schicht nach links</translation>
    </message>
    <message>
        <source>Move selected layer to left</source>
        <translation>Gewählte Schicht nach links verschieben</translation>
    </message>
    <message>
        <source>Move layer right</source>
        <translation>Schicht nach rechts</translation>
    </message>
    <message>
        <source>Move selected layer to right</source>
        <translation>Gewählte Schicht nach rechts verschieben</translation>
    </message>
    <message>
        <source>layerColor</source>
        <translation>Schichtfarbe</translation>
    </message>
    <message>
        <source>Changes the color of the selected layer</source>
        <translation>Ändert die Farbe der gewählten Schicht</translation>
    </message>
</context>
<context>
    <name>QtVela::CoordinateIndexEdit</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QtVela::DateTimeInputDialog</name>
    <message>
        <source>Choose a date</source>
        <translation>Datum wählen</translation>
    </message>
</context>
<context>
    <name>QtVela::FileSelectionWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QtVela::LanguageStringEditWidget3</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Third language:</source>
        <translation>Dritte Sprache:</translation>
    </message>
</context>
<context>
    <name>QtVela::MsgBox</name>
    <message>
        <source>Message text</source>
        <translation>Meldungstext</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Einzelheiten</translation>
    </message>
</context>
<context>
    <name>QtVela::Report</name>
    <message>
        <source>Cannot print report.</source>
        <translation>Der Bericht kann nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Creating paint device failed.</source>
        <translation>Das Anlegen des Ausgabegeräts ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Writing the printed pages failed.</source>
        <translation>Das Schreiben der gedruckten Seiten ist fehlgeschlagen.</translation>
    </message>
</context>
<context>
    <name>QtVela::ReportPreviewPageWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
</context>
<context>
    <name>QtVela::RichTextEditWidget</name>
    <message>
        <source>Edit Actions</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Format Actions</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>C&amp;enter</source>
        <translation>&amp;Zentriert</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>&amp;Justify</source>
        <translation>&amp;Blocksatz</translation>
    </message>
    <message>
        <source>&amp;Color...</source>
        <translation>&amp;Farbe...</translation>
    </message>
    <message>
        <source>No list</source>
        <translation>Keine Liste</translation>
    </message>
    <message>
        <source>Bullet List (Disc)</source>
        <translation>Aufzählung (Punkt)</translation>
    </message>
    <message>
        <source>Bullet List (Circle)</source>
        <translation>Aufzählung (Kreis)</translation>
    </message>
    <message>
        <source>Bullet List (Square)</source>
        <translation>Aufzählung (Quadrat)</translation>
    </message>
    <message>
        <source>Ordered List (Decimal)</source>
        <translation>Nummerierung (1, 2, 3)</translation>
    </message>
    <message>
        <source>Ordered List (Alpha lower)</source>
        <translation>Nummerierung (a, b, c)</translation>
    </message>
    <message>
        <source>Ordered List (Alpha upper)</source>
        <translation>Nummerierung (A, B, C)</translation>
    </message>
    <message>
        <source>Ordered List (Roman lower)</source>
        <translation>Nummerierung (i, ii, iii)</translation>
    </message>
    <message>
        <source>Ordered List (Roman upper)</source>
        <translation>Nummerierung (I, II, III)</translation>
    </message>
</context>
<context>
    <name>QtVela::ThumbnailHoverToSelect</name>
    <message>
        <source>No preview available.</source>
        <translation>Keine Vorschau verfügbar.</translation>
    </message>
    <message>
        <source>Click to edit!</source>
        <translation>Zum Bearbeiten klicken!</translation>
    </message>
</context>
<context>
    <name>QtVela::WorkerThreadProgressDialog</name>
    <message>
        <source>Abort process?</source>
        <translation>Vorgang abbrechen?</translation>
    </message>
</context>
<context>
    <name>V2D::Sketch2DDialog</name>
    <message>
        <source>Construction sketch</source>
        <translation>Konstruktionsskizze</translation>
    </message>
    <message>
        <source>Set visibility of the different items of the sketch.</source>
        <translation>Die Sichtbarkeit der einzelnen Elemente der Skizze festlegen.</translation>
    </message>
</context>
<context>
    <name>CHL::StopPointDelegate</name>
    <message>
        <source>Invalid input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>This is not a valid input.</source>
        <translation>Dies ist keine gültige Eingabe.</translation>
    </message>
</context>
<context>
    <name>QtVela::ReportFrameItemConstructionView</name>
    <message>
        <source>Construction sketch.</source>
        <translation>Konstruktionsskizze.</translation>
    </message>
</context>
<context>
    <name>V2D::GraphicsScene2D</name>
    <message>
        <source>No source areas were added although %1 source assignments exist.</source>
        <translation>Es wurden keine Quellflächen eingefügt, obwohl %1 Quellenzuweisungen existieren.</translation>
    </message>
    <message>
        <source>No initial-condition areas were added although %1 assignments exist.</source>
        <translation>Es wurden keine Flächen für Anfangsbedingungen eingefügt, obwohl %1 Zuweisungen existieren.</translation>
    </message>
    <message>
        <source>No material assignment or edge selected. Please select before creating measurement chain!</source>
        <translation>Keine Materialzuweisung und keine Kante gewählt. Bitte wählen Sie sie vor dem Anlegen einer Maßkette!</translation>
    </message>
</context>
<context>
    <name>V2D::ReportFrameItemConstruction2DView</name>
    <message>
        <source>Construction sketch.</source>
        <translation>Konstruktionsskizze.</translation>
    </message>
</context>
<context>
    <name>HyrIndoorClimatePreview</name>
    <message>
        <source>Error during calculation of indoor climate.</source>
        <translation>Fehler bei der Berechnung des Innenraumklimas.</translation>
    </message>
    <message>
        <source>Room Temperature Model</source>
        <translation>Raumtemperaturmodell</translation>
    </message>
    <message>
        <source>Room Relative Humidity Model</source>
        <translation>Raumluftfeuchtemodell</translation>
    </message>
    <message>
        <source>Room Moisture Load Model</source>
        <translation>Raumfeuchtelastmodell</translation>
    </message>
    <message>
        <source>Indoors</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Outdoors</source>
        <translation>Außen</translation>
    </message>
</context>
<context>
    <name>HyrDebugApplication</name>
    <message>
        <source>KOR::Exception caught.</source>
        <translation>KOR::Exception abgefangen.</translation>
    </message>
</context>
<context>
    <name>HyrPostProcessing</name>
    <message>
        <source>Several session files beside the project, none written.</source>
        <translation>Mehrere Sitzungsdateien neben dem Projekt, keine wurde geschrieben.</translation>
    </message>
    <message>
        <source>Cannot write session file &apos;%1&apos;: %2</source>
        <translation>Die Sitzungsdatei &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HyrReportSettings</name>
    <message>
        <source>File &apos;%1&apos; does not exist or permissions are missing for accessing the file.</source>
        <translation>Die Datei &apos;%1&apos; existiert nicht, oder die Rechte für den Zugriff fehlen.</translation>
    </message>
    <message>
        <source>Cannot create backup file &apos;%1&apos; (path does not exists or missing permissions).</source>
        <translation>Die Sicherungsdatei &apos;%1&apos; kann nicht angelegt werden (der Pfad existiert nicht, oder Rechte fehlen).</translation>
    </message>
    <message>
        <source>Cannot create/write file &apos;%1&apos; (path does not exists or missing permissions).</source>
        <translation>Die Datei &apos;%1&apos; kann nicht angelegt oder geschrieben werden (der Pfad existiert nicht, oder Rechte fehlen).</translation>
    </message>
    <message>
        <source>Not written to report sketch file &apos;%1&apos;: %2.</source>
        <translation>Nicht in die Datei der Skizzeneinstellungen für Berichte &apos;%1&apos; geschrieben: %2.</translation>
    </message>
</context>
<context>
    <name>QtVela::Directories</name>
    <message>
        <source>Cannot create temporary directory &apos;%1&apos;.</source>
        <translation>Das temporäre Verzeichnis &apos;%1&apos; kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Temporary directory &apos;%1&apos; is not private.</source>
        <translation>Das temporäre Verzeichnis &apos;%1&apos; ist nicht privat.</translation>
    </message>
    <message>
        <source>Cannot write to temporary file &apos;%1&apos;</source>
        <translation>In die temporäre Datei &apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot create user-tmp directory &apos;%1&apos;</source>
        <translation>Das temporäre Nutzerverzeichnis &apos;%1&apos; kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>V2D::DataCollection2D</name>
    <message>
        <source>Ignoring area assignment &apos;%1&apos; with side-based location in 2D view.</source>
        <translation>Die Flächenzuweisung &apos;%1&apos; mit seitenbezogener Lage wird in der 2D-Ansicht nicht gezeigt.</translation>
    </message>
</context>
<context>
    <name>X3D_HygrionGeometrie</name>
    <message>
        <source>Converting geometry to x3d data structures</source>
        <translation>Die Geometrie wird in X3D-Datenstrukturen umgewandelt</translation>
    </message>
    <message>
        <source>Composing glTF data</source>
        <translation>glTF-Daten werden zusammengestellt</translation>
    </message>
    <message>
        <source>Composing X3D xml data</source>
        <translation>X3D-XML-Daten werden zusammengestellt</translation>
    </message>
</context>
<context>
    <name>CHL::ColorMapCreator</name>
    <message>
        <source>Not enough color stops in color map.</source>
        <translation>Zu wenige Farbstufen in der Farbskala.</translation>
    </message>
    <message>
        <source>Invalid color map, first position must be 0 (got %1), last position must be 1 (got %2).</source>
        <translation>Ungültige Farbskala: die erste Position muss 0 sein (gefunden %1), die letzte Position 1 (gefunden %2).</translation>
    </message>
</context>
<context>
    <name>QtVela::OdtReportWriter</name>
    <message>
        <source>Report item &apos;%1&apos; has no ODT representation and was skipped.</source>
        <translation>Das Berichtselement &apos;%1&apos; hat keine ODT-Darstellung und wurde ausgelassen.</translation>
    </message>
</context>
<context>
    <name>HyrSplashPixmap</name>
    <message>
        <source>Heat, air, moisture, salt and pollutant
transport in porous building constructions</source>
        <translation>Wärme-, Luft-, Feuchte-, Salz- und
Schadstofftransport in porösen
Baukonstruktionen</translation>
    </message>
</context>
</TS>
