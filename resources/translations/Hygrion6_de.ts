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
        <source>The solver cannot register the interface surface for climate and radiation calculations.</source>
        <translation>Der Löser kann die Oberfläche nicht für Klima- und Strahlungsberechnungen registrieren.</translation>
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
    <name>ReportFrameItemTimeLineDataMultiChartVertical</name>
    <message>
        <source>Chart.</source>
        <translation>Diagramm.</translation>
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
<context>
    <name>HyrMaterialCheckTexts</name>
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
        <source>The solver cannot initialize the connected pipe models.</source>
        <translation>Der Löser kann die verbundenen Rohrmodelle nicht initialisieren.</translation>
    </message>
    <message>
        <source>Check the referenced pipe interfaces and remove invalid or cyclic connections.</source>
        <translation>Die referenzierten Rohrschnittstellen prüfen und ungültige oder zyklische Verbindungen entfernen.</translation>
    </message>
</context>
</TS>
