<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CalendarDialog</name>
    <message>
        <source>Alarm Planner</source>
        <translation>Alarmplaner</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Nächste Kamera</translation>
    </message>
    <message>
        <source>Apply to all cameras</source>
        <translation>Auf alle Kameras anwenden</translation>
    </message>
</context>
<context>
    <name>CalendarWeeklyWidget</name>
    <message>
        <source>TqCalendarWeeklyWidget</source>
        <translation>Wochenplan</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
</context>
<context>
    <name>ClipManager</name>
    <message>
        <source>No Recent Clips</source>
        <translation>Keine zuletzt geöffneten Clips</translation>
    </message>
</context>
<context>
    <name>FailedSavesTold</name>
    <message>
        <source>The version saved last stays on disk.</source>
        <translation>Die zuletzt gespeicherte Fassung bleibt auf dem Datenträger.</translation>
    </message>
    <message>
        <source>Nothing of it is on disk yet.</source>
        <translation>Davon ist noch nichts auf dem Datenträger.</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Orvane ends, and these files could still not be saved:
%1</source>
        <translation>Orvane wird beendet, und diese Dateien konnten noch immer nicht gespeichert werden:
%1</translation>
    </message>
    <message>
        <source>No version of it is on disk: something else stands in its place.</source>
        <translation>Keine Fassung davon ist auf dem Datenträger: An ihrer Stelle steht etwas anderes.</translation>
    </message>
    <message>
        <source>A layout is saved only when you save it again.</source>
        <translation>Ein Layout wird nur gespeichert, wenn Sie es erneut speichern.</translation>
    </message>
    <message>
        <source>It is saved again at the next change and when Orvane ends.</source>
        <translation>Beim nächsten Ändern und beim Beenden von Orvane wird erneut gespeichert.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2
%3 %4</source>
        <translation>%1 wurde nicht gespeichert: %2
%3 %4</translation>
    </message>
</context>
<context>
    <name>MenuHandler</name>
    <message>
        <source>Separator</source>
        <translation>Trennlinie</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerraum</translation>
    </message>
    <message>
        <source>Orvane &amp;Help</source>
        <translation>Orvane-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Opens the manual of the program.</source>
        <translation>Öffnet das Handbuch des Programms.</translation>
    </message>
    <message>
        <source>&amp;About Orvane...</source>
        <translation>&amp;Über Orvane...</translation>
    </message>
    <message>
        <source>Shows the version of the program.</source>
        <translation>Zeigt die Version des Programms.</translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation>Über &amp;Qt...</translation>
    </message>
    <message>
        <source>Shows the version of the Qt libraries.</source>
        <translation>Zeigt die Version der Qt-Bibliotheken.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Schließt dieses Fenster.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Saves the layouts of this window.</source>
        <translation>Speichert die Layouts dieses Fensters.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;Clip File...</source>
        <translation>&amp;Clip-Datei öffnen...</translation>
    </message>
    <message>
        <source>Opens a recorded clip file.</source>
        <translation>Öffnet eine aufgezeichnete Clip-Datei.</translation>
    </message>
    <message>
        <source>Open Clip &amp;Folder...</source>
        <translation>Clip-&amp;Ordner öffnen...</translation>
    </message>
    <message>
        <source>Opens a folder of recorded clips.</source>
        <translation>Öffnet einen Ordner mit aufgezeichneten Clips.</translation>
    </message>
    <message>
        <source>&amp;Recent Clips</source>
        <translation>&amp;Zuletzt geöffnete Clips</translation>
    </message>
    <message>
        <source>Network &amp;Environment</source>
        <translation>Netzwerk&amp;umgebung</translation>
    </message>
    <message>
        <source>&amp;Edit Environments...</source>
        <translation>Umgebungen &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>Edits the network environments.</source>
        <translation>Bearbeitet die Netzwerkumgebungen.</translation>
    </message>
    <message>
        <source>&amp;Recordings...</source>
        <translation>Auf&amp;zeichnungen...</translation>
    </message>
    <message>
        <source>Opens the explorer of the recorded events.</source>
        <translation>Öffnet die Übersicht der aufgezeichneten Ereignisse.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Seite ein&amp;richten...</translation>
    </message>
    <message>
        <source>Sets up the printer page.</source>
        <translation>Richtet die Druckseite ein.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Prints the current image.</source>
        <translation>Druckt das aktuelle Bild.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <source>Shows how the print will look.</source>
        <translation>Zeigt, wie der Ausdruck aussehen wird.</translation>
    </message>
    <message>
        <source>Print to P&amp;DF...</source>
        <translation>&amp;Als PDF drucken...</translation>
    </message>
    <message>
        <source>Prints the current image into a PDF file.</source>
        <translation>Druckt das aktuelle Bild in eine PDF-Datei.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undoes the last change of the text.</source>
        <translation>Macht die letzte Änderung am Text rückgängig.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Moves the selected text to the clipboard.</source>
        <translation>Verschiebt den markierten Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected text to the clipboard.</source>
        <translation>Kopiert den markierten Text in die Zwischenablage.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Inserts the text of the clipboard.</source>
        <translation>Fügt den Text aus der Zwischenablage ein.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Selects the whole text.</source>
        <translation>Markiert den gesamten Text.</translation>
    </message>
    <message>
        <source>&amp;View Mode</source>
        <translation>&amp;Ansichtsmodus</translation>
    </message>
    <message>
        <source>Shows the layouts without changing them.</source>
        <translation>Zeigt die Layouts, ohne sie zu ändern.</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>&amp;Bearbeitungsmodus</translation>
    </message>
    <message>
        <source>Lets you arrange the layouts.</source>
        <translation>Hier ordnen Sie die Layouts an.</translation>
    </message>
    <message>
        <source>&amp;Adjust Window</source>
        <translation>Fenster an&amp;passen</translation>
    </message>
    <message>
        <source>Fits the window to its layout.</source>
        <translation>Passt das Fenster an sein Layout an.</translation>
    </message>
    <message>
        <source>&amp;Cameras...</source>
        <translation>&amp;Kameras...</translation>
    </message>
    <message>
        <source>Shows the list of cameras.</source>
        <translation>Zeigt die Liste der Kameras.</translation>
    </message>
    <message>
        <source>Camera &amp;Options...</source>
        <translation>Kamera&amp;optionen...</translation>
    </message>
    <message>
        <source>Edits the options of the camera.</source>
        <translation>Bearbeitet die Optionen der Kamera.</translation>
    </message>
    <message>
        <source>Customize &amp;Toolbar...</source>
        <translation>&amp;Symbolleiste anpassen...</translation>
    </message>
    <message>
        <source>Arranges the buttons of the tool bars.</source>
        <translation>Ordnet die Schaltflächen der Symbolleisten an.</translation>
    </message>
    <message>
        <source>Configuration &amp;Center...</source>
        <translation>&amp;Konfigurationszentrale...</translation>
    </message>
    <message>
        <source>Configures several cameras at once.</source>
        <translation>Konfiguriert mehrere Kameras auf einmal.</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Programmeinstellungen...</translation>
    </message>
    <message>
        <source>Sets the preferences of the program.</source>
        <translation>Legt die Einstellungen des Programms fest.</translation>
    </message>
    <message>
        <source>Layout &amp;Size</source>
        <translation>Layout&amp;größe</translation>
    </message>
    <message>
        <source>&amp;640 Pixels</source>
        <translation>&amp;640 Pixel</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 640 pixels.</source>
        <translation>Setzt die Breite des Layouts auf 640 Pixel.</translation>
    </message>
    <message>
        <source>&amp;800 Pixels</source>
        <translation>&amp;800 Pixel</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 800 pixels.</source>
        <translation>Setzt die Breite des Layouts auf 800 Pixel.</translation>
    </message>
    <message>
        <source>&amp;1024 Pixels</source>
        <translation>&amp;1024 Pixel</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 1024 pixels.</source>
        <translation>Setzt die Breite des Layouts auf 1024 Pixel.</translation>
    </message>
    <message>
        <source>1&amp;280 Pixels</source>
        <translation>1&amp;280 Pixel</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 1280 pixels.</source>
        <translation>Setzt die Breite des Layouts auf 1280 Pixel.</translation>
    </message>
    <message>
        <source>&amp;Free Size</source>
        <translation>&amp;Freie Größe</translation>
    </message>
    <message>
        <source>The window keeps the size you gave it.</source>
        <translation>Das Fenster behält die Größe, die Sie ihm gegeben haben.</translation>
    </message>
    <message>
        <source>&amp;Panorama Row</source>
        <translation>&amp;Panoramazeile</translation>
    </message>
    <message>
        <source>Places the small images below the main image.</source>
        <translation>Ordnet die kleinen Bilder unter dem Hauptbild an.</translation>
    </message>
    <message>
        <source>&amp;One to One</source>
        <translation>&amp;Höchstens 1:1</translation>
    </message>
    <message>
        <source>Shows the images at most in their own size.</source>
        <translation>Zeigt die Bilder höchstens in ihrer Originalgröße.</translation>
    </message>
    <message>
        <source>&amp;Native Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Sizes the window to the camera image.</source>
        <translation>Passt die Fenstergröße an das Kamerabild an.</translation>
    </message>
    <message>
        <source>&amp;Mini Viewer Size</source>
        <translation>Größe der &amp;Miniansicht</translation>
    </message>
    <message>
        <source>Gives the mini viewer its default size.</source>
        <translation>Stellt die Standardgröße der Miniansicht wieder her.</translation>
    </message>
    <message>
        <source>Picture &amp;Bar</source>
        <translation>&amp;Bildleiste</translation>
    </message>
    <message>
        <source>Shows the bar of small camera images.</source>
        <translation>Zeigt die Leiste mit den kleinen Kamerabildern.</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Symbolleisten</translation>
    </message>
    <message>
        <source>Shows the tool bars.</source>
        <translation>Zeigt die Symbolleisten.</translation>
    </message>
    <message>
        <source>&amp;Maximize</source>
        <translation>&amp;Maximieren</translation>
    </message>
    <message>
        <source>Maximizes the window.</source>
        <translation>Maximiert das Fenster.</translation>
    </message>
    <message>
        <source>M&amp;ini Viewer</source>
        <translation>Mini&amp;ansicht</translation>
    </message>
    <message>
        <source>Switches to the small viewer.</source>
        <translation>Wechselt zur kleinen Ansicht.</translation>
    </message>
    <message>
        <source>To Mini Viewer</source>
        <translation>In die Miniansicht</translation>
    </message>
    <message>
        <source>Takes the main camera into the mini viewer.</source>
        <translation>Übernimmt die Hauptkamera in die Miniansicht.</translation>
    </message>
    <message>
        <source>From Mini Viewer</source>
        <translation>Aus der Miniansicht</translation>
    </message>
    <message>
        <source>Returns from the mini viewer.</source>
        <translation>Kehrt aus der Miniansicht zurück.</translation>
    </message>
    <message>
        <source>&amp;User Level</source>
        <translation>&amp;Benutzerstufe</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Einfach</translation>
    </message>
    <message>
        <source>Switches to the user level Easy.</source>
        <translation>Wechselt zur Benutzerstufe Einfach.</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>Ein&amp;steiger</translation>
    </message>
    <message>
        <source>Switches to the user level Beginner.</source>
        <translation>Wechselt zur Benutzerstufe Einsteiger.</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Fortgeschritten</translation>
    </message>
    <message>
        <source>Switches to the user level Advanced.</source>
        <translation>Wechselt zur Benutzerstufe Fortgeschritten.</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xperte</translation>
    </message>
    <message>
        <source>Switches to the user level Expert.</source>
        <translation>Wechselt zur Benutzerstufe Experte.</translation>
    </message>
    <message>
        <source>&amp;Style Sheets</source>
        <translation>&amp;Stilvorlagen</translation>
    </message>
    <message>
        <source>Tool &amp;Tips</source>
        <translation>&amp;Tooltips</translation>
    </message>
    <message>
        <source>Switches the tool tips on or off.</source>
        <translation>Schaltet die Tooltips ein oder aus.</translation>
    </message>
    <message>
        <source>&amp;Organisation Mode</source>
        <translation>&amp;Organisationsmodus</translation>
    </message>
    <message>
        <source>Lets you choose the cameras in the overview.</source>
        <translation>Hier wählen Sie die Kameras der Übersicht aus.</translation>
    </message>
    <message>
        <source>Switch &amp;Clockwise</source>
        <translation>Im &amp;Uhrzeigersinn wechseln</translation>
    </message>
    <message>
        <source>Moves every camera one place on.</source>
        <translation>Rückt jede Kamera um einen Platz weiter.</translation>
    </message>
    <message>
        <source>Camera &amp;Inspector...</source>
        <translation>Kamera-&amp;Inspektor...</translation>
    </message>
    <message>
        <source>Shows what the program knows about the camera.</source>
        <translation>Zeigt, was das Programm über die Kamera weiß.</translation>
    </message>
    <message>
        <source>&amp;Reboot Camera</source>
        <translation>Kamera &amp;neu starten</translation>
    </message>
    <message>
        <source>Restarts the camera.</source>
        <translation>Startet die Kamera neu.</translation>
    </message>
    <message>
        <source>Software &amp;Update...</source>
        <translation>Software-&amp;Update...</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program.</source>
        <translation>Sucht nach einer neueren Version des Programms.</translation>
    </message>
    <message>
        <source>Camera &amp;Web Page...</source>
        <translation>&amp;Webseite der Kamera...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s web page in the browser.</source>
        <translation>Öffnet die Webseite der Kamera im Browser.</translation>
    </message>
    <message>
        <source>Camera Adminis&amp;tration...</source>
        <translation>Kamera-&amp;Administration...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s administration page.</source>
        <translation>Öffnet die Administrationsseite der Kamera.</translation>
    </message>
    <message>
        <source>Camera Control &amp;Page...</source>
        <translation>&amp;Steuerseite der Kamera...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s control page.</source>
        <translation>Öffnet die Steuerseite der Kamera.</translation>
    </message>
    <message>
        <source>Camera Confi&amp;guration Page...</source>
        <translation>Konfigurationsseite &amp;der Kamera...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s configuration page.</source>
        <translation>Öffnet die Konfigurationsseite der Kamera.</translation>
    </message>
    <message>
        <source>S&amp;witch Cameras</source>
        <translation>Kameras &amp;wechseln</translation>
    </message>
    <message>
        <source>Shows the next camera in the main image.</source>
        <translation>Zeigt die nächste Kamera im Hauptbild.</translation>
    </message>
    <message>
        <source>Se&amp;quencer</source>
        <translation>Se&amp;quenzer</translation>
    </message>
    <message>
        <source>Shows the cameras one after the other.</source>
        <translation>Zeigt die Kameras nacheinander.</translation>
    </message>
    <message>
        <source>&amp;Add Cameras...</source>
        <translation>Kameras &amp;hinzufügen...</translation>
    </message>
    <message>
        <source>Takes further cameras into use.</source>
        <translation>Nimmt weitere Kameras in Betrieb.</translation>
    </message>
    <message>
        <source>Camera O&amp;verview</source>
        <translation>Kamera&amp;übersicht</translation>
    </message>
    <message>
        <source>Shows all cameras at once.</source>
        <translation>Zeigt alle Kameras auf einmal.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen.</source>
        <translation>Zeigt das Fenster auf dem ganzen Bildschirm.</translation>
    </message>
    <message>
        <source>&amp;Log On...</source>
        <translation>A&amp;nmelden...</translation>
    </message>
    <message>
        <source>Changes the user who works with the program.</source>
        <translation>Wechselt den Benutzer, der mit dem Programm arbeitet.</translation>
    </message>
    <message>
        <source>Pla&amp;yer</source>
        <translation>&amp;Player</translation>
    </message>
    <message>
        <source>Plays the recorded events of the camera.</source>
        <translation>Spielt die aufgezeichneten Ereignisse der Kamera ab.</translation>
    </message>
    <message>
        <source>Mailbo&amp;x</source>
        <translation>Mailbo&amp;x</translation>
    </message>
    <message>
        <source>Shows the messages left at the door station.</source>
        <translation>Zeigt die an der Türstation hinterlassenen Nachrichten.</translation>
    </message>
    <message>
        <source>&amp;Event Settings</source>
        <translation>&amp;Ereigniseinstellungen</translation>
    </message>
    <message>
        <source>Sets which events the camera watches.</source>
        <translation>Legt fest, welche Ereignisse die Kamera überwacht.</translation>
    </message>
    <message>
        <source>Alarm &amp;Planner</source>
        <translation>Alarm&amp;planer</translation>
    </message>
    <message>
        <source>The weekly plan decides which events the camera watches.</source>
        <translation>Der Wochenplan bestimmt, welche Ereignisse die Kamera überwacht.</translation>
    </message>
    <message>
        <source>Door &amp;Station Options...</source>
        <translation>&amp;Türstationsoptionen...</translation>
    </message>
    <message>
        <source>Edits the door-station options of the camera.</source>
        <translation>Bearbeitet die Türstationsoptionen der Kamera.</translation>
    </message>
    <message>
        <source>Door Station &amp;Users...</source>
        <translation>Türstations&amp;benutzer...</translation>
    </message>
    <message>
        <source>Assigns users to the contact numbers.</source>
        <translation>Ordnet den Kontaktnummern Benutzer zu.</translation>
    </message>
    <message>
        <source>Operation &amp;Mode</source>
        <translation>Betriebsmod&amp;us</translation>
    </message>
    <message>
        <source>Switches the camera off, to normal or to the alarm planner.</source>
        <translation>Schaltet die Kamera aus, in den Normalbetrieb oder auf den Alarmplaner.</translation>
    </message>
    <message>
        <source>Ma&amp;nual Alarm</source>
        <translation>&amp;Manueller Alarm</translation>
    </message>
    <message>
        <source>Privacy &amp;Mode</source>
        <translation>Privatsphäre-&amp;Modus</translation>
    </message>
    <message>
        <source>Hides the images of the cameras.</source>
        <translation>Verbirgt die Bilder der Kameras.</translation>
    </message>
    <message>
        <source>T&amp;qAnalytics</source>
        <translation>T&amp;qAnalytics</translation>
    </message>
    <message>
        <source>Edits the analytics of the camera.</source>
        <translation>Bearbeitet die Bildanalyse der Kamera.</translation>
    </message>
    <message>
        <source>Ta&amp;ke Reference Image...</source>
        <translation>Referenzbild er&amp;zeugen...</translation>
    </message>
    <message>
        <source>Takes a new reference image for the heat map.</source>
        <translation>Nimmt ein neues Referenzbild für die Heatmap auf.</translation>
    </message>
    <message>
        <source>&amp;Delete Reference Image...</source>
        <translation>Referenzbild l&amp;öschen...</translation>
    </message>
    <message>
        <source>Deletes the reference image of the heat map.</source>
        <translation>Löscht das Referenzbild der Heatmap.</translation>
    </message>
    <message>
        <source>&amp;Pick Up</source>
        <translation>&amp;Annehmen</translation>
    </message>
    <message>
        <source>Answers the call of the door station.</source>
        <translation>Nimmt den Ruf der Türstation an.</translation>
    </message>
    <message>
        <source>&amp;Hang Up</source>
        <translation>A&amp;uflegen</translation>
    </message>
    <message>
        <source>Ends the call.</source>
        <translation>Beendet das Gespräch.</translation>
    </message>
    <message>
        <source>&amp;Talk</source>
        <translation>&amp;Sprechen</translation>
    </message>
    <message>
        <source>Speaks to the camera while the button is held.</source>
        <translation>Spricht zur Kamera, solange die Taste gedrückt ist.</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Mikrofon</translation>
    </message>
    <message>
        <source>Switches the microphone on.</source>
        <translation>Schaltet das Mikrofon ein.</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>Mit&amp;hören</translation>
    </message>
    <message>
        <source>Plays the sound of the camera.</source>
        <translation>Gibt den Ton der Kamera wieder.</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>&amp;Lauter</translation>
    </message>
    <message>
        <source>Makes the sound louder.</source>
        <translation>Macht den Ton lauter.</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>Leise&amp;r</translation>
    </message>
    <message>
        <source>Makes the sound quieter.</source>
        <translation>Macht den Ton leiser.</translation>
    </message>
    <message>
        <source>Door &amp;Opener</source>
        <translation>Tür&amp;öffner</translation>
    </message>
    <message>
        <source>Opens the door.</source>
        <translation>Öffnet die Tür.</translation>
    </message>
    <message>
        <source>L&amp;ight</source>
        <translation>L&amp;icht</translation>
    </message>
    <message>
        <source>Switches the light on.</source>
        <translation>Schaltet das Licht ein.</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>Alarmt&amp;on</translation>
    </message>
    <message>
        <source>Chooses the sound played on alarms of the camera.</source>
        <translation>Wählt den Ton, der bei Alarmen der Kamera gespielt wird.</translation>
    </message>
    <message>
        <source>Alarm &amp;List...</source>
        <translation>Alarm&amp;liste...</translation>
    </message>
    <message>
        <source>Shows the list of alarms.</source>
        <translation>Zeigt die Liste der Alarme.</translation>
    </message>
    <message>
        <source>&amp;Bell Profiles</source>
        <translation>Klin&amp;gelprofile</translation>
    </message>
    <message>
        <source>Chooses the active bell profile of the door station.</source>
        <translation>Wählt das aktive Klingelprofil der Türstation.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>Adjusts the camera image.</source>
        <translation>Stellt das Kamerabild ein.</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Sets display mode, image size and corrections.</source>
        <translation>Legt Darstellungsart, Bildgröße und Korrekturen fest.</translation>
    </message>
    <message>
        <source>Camera &amp;PTZ</source>
        <translation>Kamera-&amp;PTZ</translation>
    </message>
    <message>
        <source>Pans, tilts and zooms the camera.</source>
        <translation>Schwenkt, neigt und zoomt die Kamera.</translation>
    </message>
    <message>
        <source>P&amp;resets</source>
        <translation>Pre&amp;sets</translation>
    </message>
    <message>
        <source>Recalls and stores views.</source>
        <translation>Ruft Ansichten ab und speichert sie.</translation>
    </message>
    <message>
        <source>Synchronise &amp;Time</source>
        <translation>&amp;Zeit synchronisieren</translation>
    </message>
    <message>
        <source>Sets the camera clock from this computer.</source>
        <translation>Stellt die Kamerauhr nach diesem Computer.</translation>
    </message>
    <message>
        <source>Save &amp;Snapshot</source>
        <translation>S&amp;chnappschuss speichern</translation>
    </message>
    <message>
        <source>Saves the current image as a file.</source>
        <translation>Speichert das aktuelle Bild als Datei.</translation>
    </message>
    <message>
        <source>&amp;Access Control...</source>
        <translation>&amp;Zugangskontrolle...</translation>
    </message>
    <message>
        <source>Sets the access data of the cameras.</source>
        <translation>Legt die Zugangsdaten der Kameras fest.</translation>
    </message>
    <message>
        <source>Remo&amp;ve Camera</source>
        <translation>Kamera entfe&amp;rnen</translation>
    </message>
    <message>
        <source>Takes the camera out of use.</source>
        <translation>Nimmt die Kamera außer Betrieb.</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Sprechen</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Mithören</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Sets the volume.</source>
        <translation>Stellt die Lautstärke ein.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Door Opener</source>
        <translation>Türöffner</translation>
    </message>
    <message>
        <source>Switch Mini Viewer Cameras</source>
        <translation>Kameras der Miniansicht wechseln</translation>
    </message>
    <message>
        <source>Shows the next camera in the mini viewer.</source>
        <translation>Zeigt die nächste Kamera in der Miniansicht.</translation>
    </message>
    <message>
        <source>Second &amp;View</source>
        <translation>&amp;Zweite Ansicht</translation>
    </message>
    <message>
        <source>Shows a second camera next to the mini viewer.</source>
        <translation>Zeigt eine zweite Kamera neben der Miniansicht.</translation>
    </message>
    <message>
        <source>Second &amp;Player</source>
        <translation>Zweiter &amp;Player</translation>
    </message>
    <message>
        <source>Plays recordings next to the mini viewer.</source>
        <translation>Spielt Aufzeichnungen neben der Miniansicht ab.</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Mailbox</translation>
    </message>
    <message>
        <source>Event Data&amp;base...</source>
        <translation>&amp;Ereignisdatenbank...</translation>
    </message>
    <message>
        <source>Shows the stored events.</source>
        <translation>Zeigt die gespeicherten Ereignisse.</translation>
    </message>
    <message>
        <source>Image &amp;Mode</source>
        <translation>Bild&amp;modus</translation>
    </message>
    <message>
        <source>Chooses how the image is shown.</source>
        <translation>Wählt, wie das Bild dargestellt wird.</translation>
    </message>
    <message>
        <source>Event &amp;Filter</source>
        <translation>Ereignis&amp;filter</translation>
    </message>
    <message>
        <source>Chooses the events that the player shows.</source>
        <translation>Wählt die Ereignisse, die der Player zeigt.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergabe</translation>
    </message>
    <message>
        <source>Plays the recording.</source>
        <translation>Spielt die Aufzeichnung ab.</translation>
    </message>
    <message>
        <source>&amp;Time Range</source>
        <translation>&amp;Zeitraum</translation>
    </message>
    <message>
        <source>Chooses the time range of the events.</source>
        <translation>Wählt den Zeitraum der Ereignisse.</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Vorheriges Ereignis</translation>
    </message>
    <message>
        <source>Goes to the previous event.</source>
        <translation>Springt zum vorherigen Ereignis.</translation>
    </message>
    <message>
        <source>Play Backward</source>
        <translation>Rückwärts abspielen</translation>
    </message>
    <message>
        <source>Plays the recording backward.</source>
        <translation>Spielt die Aufzeichnung rückwärts ab.</translation>
    </message>
    <message>
        <source>Story Mode</source>
        <translation>Story-Modus</translation>
    </message>
    <message>
        <source>Chooses how the events follow each other.</source>
        <translation>Wählt, wie die Ereignisse aufeinander folgen.</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Goes one image back.</source>
        <translation>Geht ein Bild zurück.</translation>
    </message>
    <message>
        <source>First Event</source>
        <translation>Erstes Ereignis</translation>
    </message>
    <message>
        <source>Goes to the first event.</source>
        <translation>Springt zum ersten Ereignis.</translation>
    </message>
    <message>
        <source>Last Event</source>
        <translation>Letztes Ereignis</translation>
    </message>
    <message>
        <source>Goes to the last event.</source>
        <translation>Springt zum letzten Ereignis.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops playing.</source>
        <translation>Beendet die Wiedergabe.</translation>
    </message>
    <message>
        <source>Play Forward</source>
        <translation>Vorwärts abspielen</translation>
    </message>
    <message>
        <source>Plays the recording forward.</source>
        <translation>Spielt die Aufzeichnung vorwärts ab.</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Nächstes Ereignis</translation>
    </message>
    <message>
        <source>Goes to the next event.</source>
        <translation>Springt zum nächsten Ereignis.</translation>
    </message>
    <message>
        <source>Events in Sequence</source>
        <translation>Ereignisse nacheinander</translation>
    </message>
    <message>
        <source>Plays the events one after the other.</source>
        <translation>Spielt die Ereignisse nacheinander ab.</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Goes one image on.</source>
        <translation>Geht ein Bild weiter.</translation>
    </message>
    <message>
        <source>&amp;Recording</source>
        <translation>&amp;Aufzeichnung</translation>
    </message>
    <message>
        <source>&amp;Video Motion</source>
        <translation>&amp;Videobewegung</translation>
    </message>
    <message>
        <source>Video Motion &amp;Profile</source>
        <translation>Videobewegungs&amp;profil</translation>
    </message>
    <message>
        <source>The video motion profile of the camera.</source>
        <translation>Das Videobewegungsprofil der Kamera.</translation>
    </message>
    <message>
        <source>&amp;Passive Infrared</source>
        <translation>&amp;Passiv-Infrarot</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>&amp;Geräusch</translation>
    </message>
    <message>
        <source>&amp;Signal Input</source>
        <translation>&amp;Signaleingang</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Temperatur</translation>
    </message>
    <message>
        <source>&amp;Illumination</source>
        <translation>&amp;Helligkeit</translation>
    </message>
    <message>
        <source>Illumination Lens 1</source>
        <translation>Helligkeit Objektiv 1</translation>
    </message>
    <message>
        <source>Illumination Lens 2</source>
        <translation>Helligkeit Objektiv 2</translation>
    </message>
    <message>
        <source>I&amp;ntercom</source>
        <translation>&amp;Gegensprechen</translation>
    </message>
    <message>
        <source>Play &amp;Sound</source>
        <translation>&amp;Ton abspielen</translation>
    </message>
    <message>
        <source>Plays a sound on the camera when an event fires.</source>
        <translation>Spielt bei einem Ereignis einen Ton auf der Kamera ab.</translation>
    </message>
    <message>
        <source>Phone &amp;Call</source>
        <translation>&amp;Telefonanruf</translation>
    </message>
    <message>
        <source>Calls a number when an event fires.</source>
        <translation>Ruft bei einem Ereignis eine Nummer an.</translation>
    </message>
    <message>
        <source>&amp;E-Mail</source>
        <translation>&amp;E-Mail</translation>
    </message>
    <message>
        <source>Sends an e-mail when an event fires.</source>
        <translation>Sendet bei einem Ereignis eine E-Mail.</translation>
    </message>
    <message>
        <source>More Saturation</source>
        <translation>Mehr Sättigung</translation>
    </message>
    <message>
        <source>Makes the colours stronger.</source>
        <translation>Macht die Farben kräftiger.</translation>
    </message>
    <message>
        <source>Less Saturation</source>
        <translation>Weniger Sättigung</translation>
    </message>
    <message>
        <source>Makes the colours paler.</source>
        <translation>Macht die Farben blasser.</translation>
    </message>
    <message>
        <source>More Brightness</source>
        <translation>Mehr Helligkeit</translation>
    </message>
    <message>
        <source>Makes the image brighter.</source>
        <translation>Macht das Bild heller.</translation>
    </message>
    <message>
        <source>Less Brightness</source>
        <translation>Weniger Helligkeit</translation>
    </message>
    <message>
        <source>Makes the image darker.</source>
        <translation>Macht das Bild dunkler.</translation>
    </message>
    <message>
        <source>More Contrast</source>
        <translation>Mehr Kontrast</translation>
    </message>
    <message>
        <source>Raises the contrast.</source>
        <translation>Erhöht den Kontrast.</translation>
    </message>
    <message>
        <source>Less Contrast</source>
        <translation>Weniger Kontrast</translation>
    </message>
    <message>
        <source>Lowers the contrast.</source>
        <translation>Verringert den Kontrast.</translation>
    </message>
    <message>
        <source>More Sharpness</source>
        <translation>Mehr Schärfe</translation>
    </message>
    <message>
        <source>Makes the image sharper.</source>
        <translation>Macht das Bild schärfer.</translation>
    </message>
    <message>
        <source>Less Sharpness</source>
        <translation>Weniger Schärfe</translation>
    </message>
    <message>
        <source>Makes the image softer.</source>
        <translation>Macht das Bild weicher.</translation>
    </message>
    <message>
        <source>E&amp;xposure Windows</source>
        <translation>&amp;Belichtungsfenster</translation>
    </message>
    <message>
        <source>Shows the exposure windows of the camera.</source>
        <translation>Zeigt die Belichtungsfenster der Kamera.</translation>
    </message>
    <message>
        <source>Image &amp;Settings</source>
        <translation>Bild&amp;einstellungen</translation>
    </message>
    <message>
        <source>Resets the image settings.</source>
        <translation>Setzt die Bildeinstellungen zurück.</translation>
    </message>
    <message>
        <source>Image Si&amp;ze</source>
        <translation>Bild&amp;größe</translation>
    </message>
    <message>
        <source>Chooses the image size.</source>
        <translation>Wählt die Bildgröße.</translation>
    </message>
    <message>
        <source>&amp;Custom Size</source>
        <translation>&amp;Eigene Größe</translation>
    </message>
    <message>
        <source>Draws an image size of your own.</source>
        <translation>Zeichnet eine eigene Bildgröße.</translation>
    </message>
    <message>
        <source>Image &amp;Quality</source>
        <translation>Bild&amp;qualität</translation>
    </message>
    <message>
        <source>Chooses the image quality.</source>
        <translation>Wählt die Bildqualität.</translation>
    </message>
    <message>
        <source>&amp;Obscured Areas</source>
        <translation>&amp;Verdeckte Bereiche</translation>
    </message>
    <message>
        <source>Hides areas of the image.</source>
        <translation>Verdeckt Bereiche des Bildes.</translation>
    </message>
    <message>
        <source>Frame &amp;Rate</source>
        <translation>Bild&amp;rate</translation>
    </message>
    <message>
        <source>Limits the frame rate.</source>
        <translation>Begrenzt die Bildrate.</translation>
    </message>
    <message>
        <source>&amp;North Installation</source>
        <translation>&amp;Nordausrichtung</translation>
    </message>
    <message>
        <source>Sets how the camera is mounted.</source>
        <translation>Legt fest, wie die Kamera montiert ist.</translation>
    </message>
    <message>
        <source>Mounting Lens 1</source>
        <translation>Montage Objektiv 1</translation>
    </message>
    <message>
        <source>Sets how the first lens is mounted.</source>
        <translation>Legt fest, wie das erste Objektiv montiert ist.</translation>
    </message>
    <message>
        <source>Mounting Lens 2</source>
        <translation>Montage Objektiv 2</translation>
    </message>
    <message>
        <source>Sets how the second lens is mounted.</source>
        <translation>Legt fest, wie das zweite Objektiv montiert ist.</translation>
    </message>
    <message>
        <source>&amp;Panorama Installation</source>
        <translation>&amp;Panorama-Einrichtung</translation>
    </message>
    <message>
        <source>Sets up the panorama of the two lenses.</source>
        <translation>Richtet das Panorama der beiden Objektive ein.</translation>
    </message>
    <message>
        <source>&amp;Horizon Correction</source>
        <translation>&amp;Horizontkorrektur</translation>
    </message>
    <message>
        <source>Straightens the horizon.</source>
        <translation>Richtet den Horizont gerade aus.</translation>
    </message>
    <message>
        <source>&amp;Trapezoid Correction</source>
        <translation>&amp;Trapezkorrektur</translation>
    </message>
    <message>
        <source>Straightens converging lines.</source>
        <translation>Richtet stürzende Linien gerade aus.</translation>
    </message>
    <message>
        <source>Full Recording &amp;Resolution</source>
        <translation>Volle Aufzeichnungs&amp;auflösung</translation>
    </message>
    <message>
        <source>Records the full image.</source>
        <translation>Zeichnet das volle Bild auf.</translation>
    </message>
    <message>
        <source>&amp;Audio Recording</source>
        <translation>&amp;Tonaufzeichnung</translation>
    </message>
    <message>
        <source>Records the sound with the images.</source>
        <translation>Zeichnet den Ton mit den Bildern auf.</translation>
    </message>
    <message>
        <source>View 1</source>
        <translation>Ansicht 1</translation>
    </message>
    <message>
        <source>Recalls view 1; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 1 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 2</source>
        <translation>Ansicht 2</translation>
    </message>
    <message>
        <source>Recalls view 2; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 2 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 3</source>
        <translation>Ansicht 3</translation>
    </message>
    <message>
        <source>Recalls view 3; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 3 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 4</source>
        <translation>Ansicht 4</translation>
    </message>
    <message>
        <source>Recalls view 4; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 4 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 5</source>
        <translation>Ansicht 5</translation>
    </message>
    <message>
        <source>Recalls view 5; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 5 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 6</source>
        <translation>Ansicht 6</translation>
    </message>
    <message>
        <source>Recalls view 6; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 6 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 7</source>
        <translation>Ansicht 7</translation>
    </message>
    <message>
        <source>Recalls view 7; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 7 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 8</source>
        <translation>Ansicht 8</translation>
    </message>
    <message>
        <source>Recalls view 8; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 8 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 9</source>
        <translation>Ansicht 9</translation>
    </message>
    <message>
        <source>Recalls view 9; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 9 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>View 10</source>
        <translation>Ansicht 10</translation>
    </message>
    <message>
        <source>Recalls view 10; hold the button to store the current view.</source>
        <translation>Ruft Ansicht 10 ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>&amp;Home View</source>
        <translation>&amp;Grundansicht</translation>
    </message>
    <message>
        <source>Recalls the home view; hold the button to store the current view.</source>
        <translation>Ruft die Grundansicht ab; halten Sie die Taste gedrückt, um die aktuelle Ansicht zu speichern.</translation>
    </message>
    <message>
        <source>Detection &amp;Areas</source>
        <translation>Erkennungs&amp;bereiche</translation>
    </message>
    <message>
        <source>Draws the detection areas of the analytics.</source>
        <translation>Zeichnet die Erkennungsbereiche der Bildanalyse.</translation>
    </message>
    <message>
        <source>Counting &amp;Lines</source>
        <translation>&amp;Zähllinien</translation>
    </message>
    <message>
        <source>Draws the counting lines of the analytics.</source>
        <translation>Zeichnet die Zähllinien der Bildanalyse.</translation>
    </message>
    <message>
        <source>Minimum Object &amp;Size</source>
        <translation>&amp;Minimale Objektgröße</translation>
    </message>
    <message>
        <source>Draws the smallest object size of the analytics.</source>
        <translation>Zeichnet die kleinste Objektgröße der Bildanalyse.</translation>
    </message>
    <message>
        <source>Alarm Outside View</source>
        <translation>Alarm außerhalb der Ansicht</translation>
    </message>
    <message>
        <source>A camera that is not shown has an alarm.</source>
        <translation>Eine nicht angezeigte Kamera hat einen Alarm.</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Kamerafehler</translation>
    </message>
    <message>
        <source>A camera that is not shown reports an error.</source>
        <translation>Eine nicht angezeigte Kamera meldet einen Fehler.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>The user User is logged on.</source>
        <translation>Der Benutzer „Benutzer“ ist angemeldet.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>The user Owner is logged on.</source>
        <translation>Der Benutzer „Eigentümer“ ist angemeldet.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>The user Administrator is logged on.</source>
        <translation>Der Benutzer „Administrator“ ist angemeldet.</translation>
    </message>
    <message>
        <source>Alarm Planner Mode</source>
        <translation>Alarmplaner-Modus</translation>
    </message>
    <message>
        <source>The camera follows its alarm plan.</source>
        <translation>Die Kamera folgt ihrem Alarmplan.</translation>
    </message>
    <message>
        <source>Switched Off</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>The camera watches no events.</source>
        <translation>Die Kamera überwacht keine Ereignisse.</translation>
    </message>
    <message>
        <source>Privacy Mode On</source>
        <translation>Privatsphäre-Modus ein</translation>
    </message>
    <message>
        <source>The images of the cameras are hidden.</source>
        <translation>Die Bilder der Kameras sind verborgen.</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ-Steuerung</translation>
    </message>
    <message>
        <source>The right to move the cameras.</source>
        <translation>Das Recht, die Kameras zu bewegen.</translation>
    </message>
    <message>
        <source>Storing Views</source>
        <translation>Ansichten speichern</translation>
    </message>
    <message>
        <source>The right to store views on the memory buttons.</source>
        <translation>Das Recht, Ansichten auf den Speichertasten abzulegen.</translation>
    </message>
    <message>
        <source>Camera Inputs and Outputs</source>
        <translation>Kameraein- und -ausgänge</translation>
    </message>
    <message>
        <source>The right to use the inputs and outputs of the cameras.</source>
        <translation>Das Recht, die Ein- und Ausgänge der Kameras zu verwenden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Cameras</source>
        <translation>&amp;Kameras</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>C&amp;ontrol</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Alarm Planner</source>
        <translation>Alarmplaner</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>60 Seconds</source>
        <translation>60 Sekunden</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>Dauerhaft</translation>
    </message>
    <message>
        <source>Choose Mailbox...</source>
        <translation>Mailbox wählen...</translation>
    </message>
    <message>
        <source>Exposure of the View</source>
        <translation>Belichtung der Ansicht</translation>
    </message>
    <message>
        <source>Show Exposure Windows</source>
        <translation>Belichtungsfenster zeigen</translation>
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
        <source>Toggle Zoom</source>
        <translation>Zoom umschalten</translation>
    </message>
    <message>
        <source>Synchronise Views</source>
        <translation>Ansichten synchronisieren</translation>
    </message>
    <message>
        <source>Zoom on Click</source>
        <translation>Zoom per Klick</translation>
    </message>
    <message>
        <source>Soft PTZ</source>
        <translation>Software-PTZ</translation>
    </message>
    <message>
        <source>No PTZ Mode</source>
        <translation>Kein PTZ-Modus</translation>
    </message>
    <message>
        <source>Lock Camera PTZ</source>
        <translation>Kamera-PTZ sperren</translation>
    </message>
    <message>
        <source>Lock Panorama PTZ</source>
        <translation>Panorama-PTZ sperren</translation>
    </message>
    <message>
        <source>Stop Automatic Move</source>
        <translation>Automatische Bewegung anhalten</translation>
    </message>
    <message>
        <source>Position Tour</source>
        <translation>Positionsrundgang</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Stored-View Tour</source>
        <translation>Rundgang gespeicherter Ansichten</translation>
    </message>
    <message>
        <source>Position 1</source>
        <translation>Position 1</translation>
    </message>
    <message>
        <source>Position 2</source>
        <translation>Position 2</translation>
    </message>
    <message>
        <source>Position 4</source>
        <translation>Position 4</translation>
    </message>
    <message>
        <source>Position 3</source>
        <translation>Position 3</translation>
    </message>
    <message>
        <source>Delete All Views</source>
        <translation>Alle Ansichten löschen</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Lens 1</source>
        <translation>Objektiv 1</translation>
    </message>
    <message>
        <source>Lens 2</source>
        <translation>Objektiv 2</translation>
    </message>
    <message>
        <source>Full Quality</source>
        <translation>Volle Qualität</translation>
    </message>
    <message>
        <source>Reduced Quality</source>
        <translation>Reduzierte Qualität</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Niedrige Qualität</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Keine Begrenzung</translation>
    </message>
    <message>
        <source>1 Frame per Second</source>
        <translation>1 Bild pro Sekunde</translation>
    </message>
    <message>
        <source>2 Frames per Second</source>
        <translation>2 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>5 Frames per Second</source>
        <translation>5 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>10 Frames per Second</source>
        <translation>10 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>25 Frames per Second</source>
        <translation>25 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Letzte Stunde</translation>
    </message>
    <message>
        <source>Last Day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Events Only</source>
        <translation>Nur Ereignisse</translation>
    </message>
    <message>
        <source>Continuous Playback</source>
        <translation>Fortlaufende Wiedergabe</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>As in the Rest of the Week</source>
        <translation>Wie an den übrigen Wochentagen</translation>
    </message>
    <message>
        <source>Continuous, 1 Frame per Second</source>
        <translation>Dauerhaft, 1 Bild pro Sekunde</translation>
    </message>
    <message>
        <source>Continuous, 2 Frames per Second</source>
        <translation>Dauerhaft, 2 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Continuous, 5 Frames per Second</source>
        <translation>Dauerhaft, 5 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Continuous, 10 Frames per Second</source>
        <translation>Dauerhaft, 10 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>Continuous, Highest Frame Rate</source>
        <translation>Dauerhaft, höchste Bildrate</translation>
    </message>
    <message>
        <source>On Events, 1 Frame per Second</source>
        <translation>Bei Ereignissen, 1 Bild pro Sekunde</translation>
    </message>
    <message>
        <source>On Events, 2 Frames per Second</source>
        <translation>Bei Ereignissen, 2 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>On Events, 5 Frames per Second</source>
        <translation>Bei Ereignissen, 5 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>On Events, 10 Frames per Second</source>
        <translation>Bei Ereignissen, 10 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>On Events, Highest Frame Rate</source>
        <translation>Bei Ereignissen, höchste Bildrate</translation>
    </message>
    <message>
        <source>Video Motion</source>
        <translation>Videobewegung</translation>
    </message>
    <message>
        <source>Own Windows</source>
        <translation>Eigene Fenster</translation>
    </message>
    <message>
        <source>Whole Image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Linke Hälfte</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Rechte Hälfte</translation>
    </message>
    <message>
        <source>Upper Half</source>
        <translation>Obere Hälfte</translation>
    </message>
    <message>
        <source>Lower Half</source>
        <translation>Untere Hälfte</translation>
    </message>
    <message>
        <source>Upper Left Quarter</source>
        <translation>Oberes linkes Viertel</translation>
    </message>
    <message>
        <source>Upper Right Quarter</source>
        <translation>Oberes rechtes Viertel</translation>
    </message>
    <message>
        <source>Lower Left Quarter</source>
        <translation>Unteres linkes Viertel</translation>
    </message>
    <message>
        <source>Lower Right Quarter</source>
        <translation>Unteres rechtes Viertel</translation>
    </message>
    <message>
        <source>Highlighted Windows</source>
        <translation>Hervorgehobene Fenster</translation>
    </message>
    <message>
        <source>Passive Windows</source>
        <translation>Passive Fenster</translation>
    </message>
    <message>
        <source>Passive Infrared</source>
        <translation>Passiv-Infrarot</translation>
    </message>
    <message>
        <source>Low Sensitivity</source>
        <translation>Niedrige Empfindlichkeit</translation>
    </message>
    <message>
        <source>Medium Sensitivity</source>
        <translation>Mittlere Empfindlichkeit</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Hohe Empfindlichkeit</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Signal Input</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Contact Closed</source>
        <translation>Kontakt geschlossen</translation>
    </message>
    <message>
        <source>Contact Opened</source>
        <translation>Kontakt geöffnet</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Eingang 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Eingang 2</translation>
    </message>
    <message>
        <source>Any Input</source>
        <translation>Beliebiger Eingang</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Above the Limit</source>
        <translation>Über dem Grenzwert</translation>
    </message>
    <message>
        <source>Below the Limit</source>
        <translation>Unter dem Grenzwert</translation>
    </message>
    <message>
        <source>Outside the Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Getting Dark</source>
        <translation>Es wird dunkel</translation>
    </message>
    <message>
        <source>Getting Bright</source>
        <translation>Es wird hell</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>Gegensprechen</translation>
    </message>
    <message>
        <source>Bell 1</source>
        <translation>Klingel 1</translation>
    </message>
    <message>
        <source>Bell 2</source>
        <translation>Klingel 2</translation>
    </message>
    <message>
        <source>Bell 3</source>
        <translation>Klingel 3</translation>
    </message>
    <message>
        <source>Bell 4</source>
        <translation>Klingel 4</translation>
    </message>
    <message>
        <source>Bell 5</source>
        <translation>Klingel 5</translation>
    </message>
    <message>
        <source>Bell 6</source>
        <translation>Klingel 6</translation>
    </message>
    <message>
        <source>Bell 7</source>
        <translation>Klingel 7</translation>
    </message>
    <message>
        <source>Bell 8</source>
        <translation>Klingel 8</translation>
    </message>
    <message>
        <source>Keypad Code</source>
        <translation>Tastaturcode</translation>
    </message>
    <message>
        <source>Key Card</source>
        <translation>Schlüsselkarte</translation>
    </message>
    <message>
        <source>Door Opened</source>
        <translation>Tür geöffnet</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Phone Call</source>
        <translation>Telefonanruf</translation>
    </message>
    <message>
        <source>New Number...</source>
        <translation>Neue Nummer...</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>New Address...</source>
        <translation>Neue Adresse...</translation>
    </message>
    <message>
        <source>Video Motion Events</source>
        <translation>Videobewegungsereignisse</translation>
    </message>
    <message>
        <source>Passive Infrared Events</source>
        <translation>Passiv-Infrarot-Ereignisse</translation>
    </message>
    <message>
        <source>Noise Events</source>
        <translation>Geräuschereignisse</translation>
    </message>
    <message>
        <source>Signal Input Events</source>
        <translation>Signaleingangsereignisse</translation>
    </message>
    <message>
        <source>Temperature Events</source>
        <translation>Temperaturereignisse</translation>
    </message>
    <message>
        <source>Illumination Events</source>
        <translation>Helligkeitsereignisse</translation>
    </message>
    <message>
        <source>Quarter Speed</source>
        <translation>Viertelgeschwindigkeit</translation>
    </message>
    <message>
        <source>Half Speed</source>
        <translation>Halbe Geschwindigkeit</translation>
    </message>
    <message>
        <source>Double Speed</source>
        <translation>Doppelte Geschwindigkeit</translation>
    </message>
    <message>
        <source>Fourfold Speed</source>
        <translation>Vierfache Geschwindigkeit</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Normale Geschwindigkeit</translation>
    </message>
    <message>
        <source>Refresh the Range</source>
        <translation>Zeitraum aktualisieren</translation>
    </message>
    <message>
        <source>Lens %1</source>
        <translation>Objektiv %1</translation>
    </message>
    <message>
        <source>There is no image to save.</source>
        <translation>Es gibt kein Bild zum Speichern.</translation>
    </message>
    <message>
        <source>The snapshot could not be saved as %1.</source>
        <translation>Der Schnappschuss konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hauptleiste</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Mini Viewer</source>
        <translation>Miniansicht</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>TqAnalytics</source>
        <translation>TqAnalytics</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Opens a new, empty layout window.</source>
        <translation>Öffnet ein neues, leeres Layout-Fenster.</translation>
    </message>
    <message>
        <source>Open &amp;Layout...</source>
        <translation>&amp;Layout öffnen...</translation>
    </message>
    <message>
        <source>Opens the layouts of a layouts file in a new window.</source>
        <translation>Öffnet die Layouts einer Layout-Datei in einem neuen Fenster.</translation>
    </message>
    <message>
        <source>Clip Player</source>
        <translation>Clip-Player</translation>
    </message>
    <message>
        <source>Starts a manual alarm of 60 seconds; each further click extends it to 5 minutes, makes it continuous, then ends it.</source>
        <translation>Startet einen manuellen Alarm von 60 Sekunden; jeder weitere Klick verlängert ihn auf 5 Minuten, macht ihn dauerhaft und beendet ihn dann.</translation>
    </message>
    <message>
        <source>Recording of the camera</source>
        <translation>Aufzeichnung der Kamera</translation>
    </message>
    <message>
        <source>Video motion detection</source>
        <translation>Video-Bewegungserkennung</translation>
    </message>
    <message>
        <source>Passive infrared sensor</source>
        <translation>Passiv-Infrarot-Sensor</translation>
    </message>
    <message>
        <source>Noise detection</source>
        <translation>Geräuscherkennung</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Temperatursensor</translation>
    </message>
    <message>
        <source>Illumination sensor</source>
        <translation>Helligkeitssensor</translation>
    </message>
    <message>
        <source>Illumination sensor of the first lens</source>
        <translation>Helligkeitssensor des ersten Objektivs</translation>
    </message>
    <message>
        <source>Illumination sensor of the second lens</source>
        <translation>Helligkeitssensor des zweiten Objektivs</translation>
    </message>
    <message>
        <source>Door-station events</source>
        <translation>Ereignisse der Türstation</translation>
    </message>
    <message>
        <source>Camera In&amp;formation...</source>
        <translation>Kamera-In&amp;formationen...</translation>
    </message>
    <message>
        <source>Shows the model, firmware, connection and recording of the camera.</source>
        <translation>Zeigt Modell, Firmware, Verbindung und Aufzeichnung der Kamera.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Counts the recorded events of the shown range by sensor.</source>
        <translation>Zählt die aufgezeichneten Ereignisse des gezeigten Zeitraums nach Sensor.</translation>
    </message>
    <message>
        <source>Search Events...</source>
        <translation>Ereignisse suchen...</translation>
    </message>
    <message>
        <source>Searches the recorded events by time and sensor.</source>
        <translation>Sucht die aufgezeichneten Ereignisse nach Zeit und Sensor.</translation>
    </message>
    <message>
        <source>Previous Result</source>
        <translation>Vorheriges Ergebnis</translation>
    </message>
    <message>
        <source>Goes to the previous event found by the search.</source>
        <translation>Geht zum vorherigen gefundenen Ereignis der Suche.</translation>
    </message>
    <message>
        <source>Next Result</source>
        <translation>Nächstes Ergebnis</translation>
    </message>
    <message>
        <source>Goes to the next event found by the search.</source>
        <translation>Geht zum nächsten gefundenen Ereignis der Suche.</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Forgets the events found by the search.</source>
        <translation>Verwirft die von der Suche gefundenen Ereignisse.</translation>
    </message>
    <message>
        <source>Post-Event Motion</source>
        <translation>Nachträgliche Bewegung</translation>
    </message>
    <message>
        <source>Searches the recorded images for motion inside the window drawn on the picture.</source>
        <translation>Durchsucht die aufgezeichneten Bilder nach Bewegung im auf dem Bild gezeichneten Fenster.</translation>
    </message>
    <message>
        <source>Rings of Bell 1</source>
        <translation>Klingeln an Klingel 1</translation>
    </message>
    <message>
        <source>Rings of Bell 2</source>
        <translation>Klingeln an Klingel 2</translation>
    </message>
    <message>
        <source>Rings of Bell 3</source>
        <translation>Klingeln an Klingel 3</translation>
    </message>
    <message>
        <source>Rings of Bell 4</source>
        <translation>Klingeln an Klingel 4</translation>
    </message>
    <message>
        <source>Rings of Bell 5</source>
        <translation>Klingeln an Klingel 5</translation>
    </message>
</context>
<context>
    <name>OrvaneWindow</name>
    <message>
        <source>Confirm Abort</source>
        <translation>Abbruch bestätigen</translation>
    </message>
    <message>
        <source>Do you really want to abort the export?</source>
        <translation>Möchten Sie den Export wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Do you really want to abort the exports?</source>
        <translation>Möchten Sie die Exporte wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Abort export</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <source>Continue programm</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Recording state of the camera:</source>
        <translation>Aufzeichnungszustand der Kamera:</translation>
    </message>
    <message>
        <source>Recording off</source>
        <translation>Aufzeichnung aus</translation>
    </message>
    <message>
        <source>Off by camera time table</source>
        <translation>Aus durch Zeitplan der Kamera</translation>
    </message>
    <message>
        <source>Waiting for events</source>
        <translation>Warten auf Ereignisse</translation>
    </message>
    <message>
        <source>Recording on</source>
        <translation>Aufzeichnung an</translation>
    </message>
    <message>
        <source>Recording target of the camera:</source>
        <translation>Aufzeichnungsziel der Kamera:</translation>
    </message>
    <message>
        <source>Internal memory only</source>
        <translation>Nur interner Speicher</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Dateiserver</translation>
    </message>
    <message>
        <source>Flash device (SD/CF card, USB device)</source>
        <translation>Flash-Speicher (SD/CF-Karte, USB-Gerät)</translation>
    </message>
    <message>
        <source>Error using recording target</source>
        <translation>Fehler beim Aufzeichnungsziel</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Bandwidth&lt;/b&gt;, you can adjust image retrieval to the bandwidth of the connection used for accessing the cameras.</source>
        <translation>Mit der Wahl einer &lt;b&gt;Bandbreite&lt;/b&gt; passen Sie den Bildabruf an die Bandbreite der Verbindung an, über die Sie auf die Kameras zugreifen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS, EDGE</source>
        <translation>&lt;b&gt;Langsam entfernt:&lt;/b&gt; Modem, ISDN, GPRS, EDGE</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G</source>
        <translation>&lt;b&gt;Schnell entfernt:&lt;/b&gt; DSL, UMTS/3G</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet</source>
        <translation>&lt;b&gt;Langsam lokal:&lt;/b&gt; WLAN/WiFi, Ethernet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>&lt;b&gt;Schnell lokal:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Control Mode&lt;/b&gt;, you can protect your camera from unwanted configuration changes.</source>
        <translation>Mit der Wahl eines &lt;b&gt;Steuerungsmodus&lt;/b&gt; schützen Sie Ihre Kamera vor unerwünschten Konfigurationsänderungen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full Control&lt;/b&gt;: Configuration is not restricted.</source>
        <translation>&lt;b&gt;Volle Kontrolle&lt;/b&gt;: Die Konfiguration ist nicht eingeschränkt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Mode&lt;/b&gt;: Configuration is restricted to image settings and PTZ.</source>
        <translation>&lt;b&gt;Bildmodus&lt;/b&gt;: Die Konfiguration ist auf Bildeinstellungen und PTZ beschränkt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Viewer Mode&lt;/b&gt;: Configuration is not allowed.</source>
        <translation>&lt;b&gt;Betrachtermodus&lt;/b&gt;: Konfiguration ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Local computer&apos;s date and time.</source>
        <translation>Datum und Uhrzeit des lokalen Computers.</translation>
    </message>
    <message>
        <source>Date and time of the first recorded image.</source>
        <translation>Datum und Uhrzeit des ersten aufgezeichneten Bildes.</translation>
    </message>
    <message>
        <source>Date and time of the current frame.</source>
        <translation>Datum und Uhrzeit des aktuellen Bildes.</translation>
    </message>
    <message>
        <source>Date and time of the last recorded image.</source>
        <translation>Datum und Uhrzeit des letzten aufgezeichneten Bildes.</translation>
    </message>
    <message>
        <source>Date and time of the current frame.&lt;br&gt;Edit the time and press Enter to search for an event nearby.</source>
        <translation>Datum und Uhrzeit des aktuellen Bildes.&lt;br&gt;Ändern Sie die Zeit und drücken Sie die Eingabetaste, um ein Ereignis in der Nähe zu suchen.</translation>
    </message>
    <message>
        <source>System time of your camera.</source>
        <translation>Systemzeit Ihrer Kamera.</translation>
    </message>
    <message>
        <source>Displays the current frame rate in frames per second.</source>
        <translation>Zeigt die aktuelle Bildrate in Bildern pro Sekunde.</translation>
    </message>
    <message>
        <source>Time passed since last event.</source>
        <translation>Seit dem letzten Ereignis vergangene Zeit.</translation>
    </message>
    <message>
        <source>Date and time of the last event.</source>
        <translation>Datum und Uhrzeit des letzten Ereignisses.</translation>
    </message>
    <message>
        <source>No source</source>
        <translation>Keine Quelle</translation>
    </message>
    <message>
        <source>When animated, Orvane is busy communicating with your camera.</source>
        <translation>Wenn animiert, kommuniziert Orvane gerade mit Ihrer Kamera.</translation>
    </message>
    <message>
        <source>Activate the cameras to monitor in the main window:</source>
        <translation>Aktivieren Sie die Kameras, die im Hauptfenster angezeigt werden sollen:</translation>
    </message>
    <message>
        <source>Audio processing: </source>
        <translation>Audioverarbeitung: </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <source>Audio config reloaded...</source>
        <translation>Audiokonfiguration neu geladen...</translation>
    </message>
    <message>
        <source>Audio infos logged.</source>
        <translation>Audioinformationen protokolliert.</translation>
    </message>
    <message>
        <source>Sorry, PTZ views cannot be stored for current display mode!</source>
        <translation>Leider können für den aktuellen Darstellungsmodus keine PTZ-Ansichten gespeichert werden!</translation>
    </message>
    <message>
        <source>PTZ Views</source>
        <translation>PTZ-Ansichten</translation>
    </message>
    <message>
        <source>Home View stored!</source>
        <translation>Grundansicht gespeichert!</translation>
    </message>
    <message>
        <source>View %1 stored!</source>
        <translation>Ansicht %1 gespeichert!</translation>
    </message>
    <message>
        <source>Load Home View!</source>
        <translation>Grundansicht laden!</translation>
    </message>
    <message>
        <source>Load view %1!</source>
        <translation>Ansicht %1 laden!</translation>
    </message>
    <message>
        <source>There is yet no PTZ view stored for this button.</source>
        <translation>Für diese Taste ist noch keine PTZ-Ansicht gespeichert.</translation>
    </message>
    <message>
        <source>In order to store a PTZ view hold the button pressed for longer than 2 seconds.</source>
        <translation>Um eine PTZ-Ansicht zu speichern, halten Sie die Taste länger als 2 Sekunden gedrückt.</translation>
    </message>
    <message>
        <source>Live Search</source>
        <translation>Live-Suche</translation>
    </message>
    <message>
        <source>Live PTZ</source>
        <translation>Live-PTZ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Only the Administrator can change the access data of the cameras.</source>
        <translation>Nur der Administrator kann die Zugangsdaten der Kameras ändern.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Kamerazugang</translation>
    </message>
    <message>
        <source>You have changed a password!&lt;br&gt;Do you want to disable automatic login?</source>
        <translation>Sie haben ein Kennwort geändert!&lt;br&gt;Möchten Sie die automatische Anmeldung ausschalten?</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Change Camera Access</source>
        <translation>Kamerazugang ändern</translation>
    </message>
    <message>
        <source>Please enter a user name and password for access control of your cameras.&lt;br&gt;Access to the cameras will be limited to this user name and password!</source>
        <translation>Bitte geben Sie einen Benutzernamen und ein Kennwort für die Zugangskontrolle Ihrer Kameras ein.&lt;br&gt;Der Zugriff auf die Kameras wird auf diesen Benutzernamen und dieses Kennwort beschränkt!</translation>
    </message>
    <message>
        <source>Do you really want to change the access information for all your cameras?</source>
        <translation>Möchten Sie die Zugangsdaten wirklich für alle Ihre Kameras ändern?</translation>
    </message>
    <message>
        <source>Please make sure that you do not forget the new access information!</source>
        <translation>Bitte vergessen Sie die neuen Zugangsdaten nicht!</translation>
    </message>
    <message>
        <source>The camera password could not be stored safely. The access data of the cameras was not changed.</source>
        <translation>Das Kamerakennwort konnte nicht sicher gespeichert werden. Die Zugangsdaten der Kameras wurden nicht geändert.</translation>
    </message>
    <message>
        <source>Accept Call</source>
        <translation>Anruf annehmen</translation>
    </message>
    <message>
        <source>Do you want to accept the incoming call from %1?</source>
        <translation>Möchten Sie den eingehenden Anruf von %1 annehmen?</translation>
    </message>
    <message>
        <source>Sorry!&lt;br&gt;You can only use up to %1 cameras in Orvane.</source>
        <translation>Tut uns leid!&lt;br&gt;Sie können in Orvane höchstens %1 Kameras verwenden.</translation>
    </message>
    <message>
        <source>Please deactivate the cameras you want to remove from Orvane!</source>
        <translation>Bitte deaktivieren Sie die Kameras, die Sie aus Orvane entfernen möchten!</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Kamera entfernen</translation>
    </message>
    <message>
        <source>Do you really want to remove the camera &quot;%1&quot; from Orvane?</source>
        <translation>Möchten Sie die Kamera „%1“ wirklich aus Orvane entfernen?</translation>
    </message>
    <message>
        <source>You can also restore the configuration to the state the camera had before Orvane reconfigured it.</source>
        <translation>Sie können auch die Konfiguration wiederherstellen, die die Kamera hatte, bevor Orvane sie umkonfiguriert hat.</translation>
    </message>
    <message>
        <source>Do you really want to remove the following camera(s) from Orvane?&lt;br&gt;</source>
        <translation>Möchten Sie die folgenden Kameras wirklich aus Orvane entfernen?&lt;br&gt;</translation>
    </message>
    <message>
        <source>You can also restore the configuration to the state the cameras had before Orvane reconfigured them.</source>
        <translation>Sie können auch die Konfiguration wiederherstellen, die die Kameras hatten, bevor Orvane sie umkonfiguriert hat.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Restore and Remove</source>
        <translation>Wiederherstellen und entfernen</translation>
    </message>
    <message>
        <source>TCP Server Error</source>
        <translation>TCP-Serverfehler</translation>
    </message>
    <message>
        <source>Orvane could not open port %1 on this computer to accept calls from your cameras!</source>
        <translation>Orvane konnte auf diesem Computer den Port %1 nicht öffnen, um Anrufe Ihrer Kameras anzunehmen!</translation>
    </message>
    <message>
        <source>Please check your firewall settings.</source>
        <translation>Bitte prüfen Sie Ihre Firewall-Einstellungen.</translation>
    </message>
    <message>
        <source>Orvane detected a problem with caching event information.&lt;br&gt;Event histogram information in Player Mode may not be complete.&lt;br&gt;The Recordings Browser may not show all events.</source>
        <translation>Orvane hat ein Problem beim Zwischenspeichern der Ereignisinformationen festgestellt.&lt;br&gt;Die Ereignis-Histogramme im Player-Modus sind möglicherweise unvollständig.&lt;br&gt;Der Aufzeichnungsbrowser zeigt möglicherweise nicht alle Ereignisse.</translation>
    </message>
    <message>
        <source>Click OK to save the current image as reference image for heatmap reports. An existing reference image will be replaced.</source>
        <translation>Klicken Sie auf OK, um das aktuelle Bild als Referenzbild für Heatmap-Berichte zu speichern. Ein vorhandenes Referenzbild wird ersetzt.</translation>
    </message>
    <message>
        <source>Click OK to delete the current reference image.</source>
        <translation>Klicken Sie auf OK, um das aktuelle Referenzbild zu löschen.</translation>
    </message>
    <message>
        <source>Error occurred while saving the reference image!</source>
        <translation>Beim Speichern des Referenzbildes ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Error occurred while deleting the reference image!</source>
        <translation>Beim Löschen des Referenzbildes ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Privacy Mode</source>
        <translation>Privatsphäre-Modus</translation>
    </message>
    <message>
        <source>The following Velmora IP cameras could not be set to Privacy Mode.&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht in den Privatsphäre-Modus versetzt werden.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The Privacy Mode could not be unlocked for the following Velmora IP cameras.&lt;br&gt;</source>
        <translation>Der Privatsphäre-Modus konnte für die folgenden Velmora-IP-Kameras nicht aufgehoben werden.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The doorbell settings could not be configured!&lt;br&gt;Please try again.</source>
        <translation>Die Klingeleinstellungen konnten nicht konfiguriert werden!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The following camera(s) do not have the required firmware version %1:&lt;br&gt;</source>
        <translation>Die folgenden Kameras haben nicht die erforderliche Firmware-Version %1:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version Hint</source>
        <translation>Versionshinweis</translation>
    </message>
    <message>
        <source>Orvane will operate with limited features!</source>
        <translation>Orvane arbeitet mit eingeschränktem Funktionsumfang!</translation>
    </message>
    <message>
        <source>Do you really want to write the current configuration(s) to the camera&apos;s permanent memory?</source>
        <translation>Möchten Sie die aktuelle(n) Konfiguration(en) wirklich in den permanenten Speicher der Kamera schreiben?</translation>
    </message>
    <message>
        <source>Do you really want to restore the latest camera configuration(s)?</source>
        <translation>Möchten Sie die letzte(n) Kamerakonfiguration(en) wirklich wiederherstellen?</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>Please enter the camera name:</source>
        <translation>Bitte geben Sie den Kameranamen ein:</translation>
    </message>
    <message>
        <source>A valid camera network name (host name) must not be longer than 22 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos; and &apos;-&apos;.</source>
        <translation>Ein gültiger Netzwerkname (Hostname) einer Kamera ist höchstens 22 Zeichen lang und darf nur die Zeichen &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos; und &apos;-&apos; enthalten.</translation>
    </message>
    <message>
        <source>You have entered an invalid camera network name.</source>
        <translation>Sie haben einen ungültigen Netzwerknamen für die Kamera eingegeben.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>You have entered an invalid camera network name.&lt;br&gt;Continue anyway and use&lt;br&gt;&quot;%1&quot; as local and&lt;br&gt;&quot;%2&quot; as network name?</source>
        <translation>Sie haben einen ungültigen Netzwerknamen für die Kamera eingegeben.&lt;br&gt;Trotzdem fortfahren und&lt;br&gt;„%1“ als lokalen und&lt;br&gt;„%2“ als Netzwerknamen verwenden?</translation>
    </message>
    <message>
        <source>Backup Failure</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to create a backup for the following Velmora IP cameras!&lt;br&gt;</source>
        <translation>Für die folgenden Velmora-IP-Kameras konnte keine Sicherung angelegt werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unable to restore all backups of the camera configurations!&lt;br&gt;Please check if all cameras are accessible.</source>
        <translation>Nicht alle Sicherungen der Kamerakonfigurationen konnten wiederhergestellt werden!&lt;br&gt;Bitte prüfen Sie, ob alle Kameras erreichbar sind.</translation>
    </message>
    <message>
        <source>The following Velmora IP cameras have been reset to the state the cameras had before Orvane reconfigured them.&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras wurden auf den Stand zurückgesetzt, den sie hatten, bevor Orvane sie umkonfiguriert hat.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Do you want to reboot the cameras to apply the reset?</source>
        <translation>Möchten Sie die Kameras neu starten, damit das Zurücksetzen wirksam wird?</translation>
    </message>
    <message>
        <source>Camera Reset</source>
        <translation>Kamera zurücksetzen</translation>
    </message>
    <message>
        <source>The cameras will reboot now and will be removed from Orvane!</source>
        <translation>Die Kameras werden jetzt neu gestartet und aus Orvane entfernt!</translation>
    </message>
    <message>
        <source>The following Velmora IP cameras could not be reset to the state the cameras had before Orvane reconfigured them.&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht auf den Stand zurückgesetzt werden, den sie hatten, bevor Orvane sie umkonfiguriert hat.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Reset Failure</source>
        <translation>Zurücksetzen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Another camera operation is still running. Please try again when it has finished.</source>
        <translation>Ein anderer Kameravorgang läuft noch. Bitte versuchen Sie es erneut, wenn er abgeschlossen ist.</translation>
    </message>
    <message>
        <source>Configuration Failure</source>
        <translation>Konfiguration fehlgeschlagen</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht konfiguriert werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Camera Reboot</source>
        <translation>Kamera-Neustart</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) need to be rebooted to apply the changes:&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras müssen neu gestartet werden, damit die Änderungen wirksam werden:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Reboot Failure</source>
        <translation>Neustart fehlgeschlagen</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be accessed after rebooting and waiting for a sufficient amount of time!&lt;br&gt;</source>
        <translation>Auf die folgenden Velmora-IP-Kameras konnte nach dem Neustart trotz ausreichender Wartezeit nicht zugegriffen werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>The Panorama View Configuration mode of camera %1 is active.
Orvane will operate with limited features.
You can configure this Panorama mode as follows: Activate &apos;Image Formats and Views&apos; and click on &apos;Panorama Installation&apos;.</source>
        <translation>Der Konfigurationsmodus der Panoramaansicht der Kamera %1 ist aktiv.
Orvane arbeitet mit eingeschränktem Funktionsumfang.
So konfigurieren Sie diesen Panoramamodus: Aktivieren Sie &apos;Bildformate und Ansichten&apos; und klicken Sie auf &apos;Panorama-Einrichtung&apos;.</translation>
    </message>
    <message>
        <source>The system time of your camera differs from your local computer&apos;s time.&lt;br&gt;You should check the time synchronization settings in the &apos;Camera Options&apos; dialog.</source>
        <translation>Die Systemzeit Ihrer Kamera weicht von der Zeit Ihres lokalen Computers ab.&lt;br&gt;Sie sollten die Einstellungen zur Zeitsynchronisation im Dialog &apos;Kameraoptionen&apos; prüfen.</translation>
    </message>
    <message>
        <source>%1 F/s</source>
        <translation>%1 Bilder/s</translation>
    </message>
    <message>
        <source>Recording Error</source>
        <translation>Aufzeichnungsfehler</translation>
    </message>
    <message>
        <source>The camera %1 signals a problem when recording images!</source>
        <translation>Die Kamera %1 meldet ein Problem beim Aufzeichnen von Bildern!</translation>
    </message>
    <message>
        <source>Please check your configuration!</source>
        <translation>Bitte prüfen Sie Ihre Konfiguration!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>When animated, Orvane is caching event information of your camera.</source>
        <translation>Wenn animiert, speichert Orvane gerade Ereignisinformationen Ihrer Kamera zwischen.</translation>
    </message>
    <message numerus="yes">
        <source>%n door(s) will be opened.</source>
        <translation>
            <numerusform>%n Tür wird geöffnet.</numerusform>
            <numerusform>%n Türen werden geöffnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>Tür öffnen</translation>
    </message>
    <message>
        <source>Do you really want to open the door?</source>
        <translation>Möchten Sie die Tür wirklich öffnen?</translation>
    </message>
    <message>
        <source>Doorbell recording activated!</source>
        <translation>Klingelaufzeichnung eingeschaltet!</translation>
    </message>
    <message>
        <source>Doorbell recording deactivated!</source>
        <translation>Klingelaufzeichnung ausgeschaltet!</translation>
    </message>
    <message>
        <source>Current resolution is: </source>
        <translation>Aktuelle Auflösung: </translation>
    </message>
    <message>
        <source>Set resolution to: </source>
        <translation>Auflösung einstellen auf: </translation>
    </message>
    <message>
        <source>SHARPNESS</source>
        <translation>SCHÄRFE</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>HELLIGKEIT</translation>
    </message>
    <message>
        <source>BACKLIGHT</source>
        <translation>GEGENLICHT</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SÄTTIGUNG</translation>
    </message>
    <message>
        <source>No views stored!</source>
        <translation>Keine Ansichten gespeichert!</translation>
    </message>
    <message>
        <source>Do you really want to start the selected &quot;Auto Move&quot; action?</source>
        <translation>Möchten Sie die gewählte „Auto Move“-Aktion wirklich starten?</translation>
    </message>
    <message>
        <source>Note that the display mode will be changed to &quot;%1&quot; to execute this action.</source>
        <translation>Beachten Sie, dass der Darstellungsmodus für diese Aktion auf „%1“ umgestellt wird.</translation>
    </message>
    <message>
        <source>Automove</source>
        <translation>Automove</translation>
    </message>
    <message>
        <source>Sorry! You cannot use PTZ features for Panorama views.</source>
        <translation>Leider können Sie PTZ-Funktionen nicht für Panoramaansichten verwenden.</translation>
    </message>
    <message>
        <source>PTZ Failure</source>
        <translation>PTZ-Fehler</translation>
    </message>
    <message>
        <source>Please update your camera software.</source>
        <translation>Bitte aktualisieren Sie die Software Ihrer Kamera.</translation>
    </message>
    <message>
        <source>Camera PTZ activated!</source>
        <translation>Kamera-PTZ eingeschaltet!</translation>
    </message>
    <message>
        <source>Camera PTZ deactivated!</source>
        <translation>Kamera-PTZ ausgeschaltet!</translation>
    </message>
    <message>
        <source>Recording activated!</source>
        <translation>Aufzeichnung aktiviert!</translation>
    </message>
    <message>
        <source>Recording deactivated!</source>
        <translation>Aufzeichnung deaktiviert!</translation>
    </message>
    <message>
        <source>Video motion detection activated!</source>
        <translation>Video-Bewegungserkennung aktiviert!</translation>
    </message>
    <message>
        <source>Video motion detection deactivated!</source>
        <translation>Video-Bewegungserkennung deaktiviert!</translation>
    </message>
    <message>
        <source>PIR detection activated!</source>
        <translation>PIR-Erkennung aktiviert!</translation>
    </message>
    <message>
        <source>PIR detection deactivated!</source>
        <translation>PIR-Erkennung deaktiviert!</translation>
    </message>
    <message>
        <source>Noise detection activated!</source>
        <translation>Geräuscherkennung aktiviert!</translation>
    </message>
    <message>
        <source>Noise detection deactivated!</source>
        <translation>Geräuscherkennung deaktiviert!</translation>
    </message>
    <message>
        <source>Signal input detection activated!</source>
        <translation>Signaleingangserkennung aktiviert!</translation>
    </message>
    <message>
        <source>Signal input detection deactivated!</source>
        <translation>Signaleingangserkennung deaktiviert!</translation>
    </message>
    <message>
        <source>Temperature detection activated!</source>
        <translation>Temperaturerkennung aktiviert!</translation>
    </message>
    <message>
        <source>Temperature detection deactivated!</source>
        <translation>Temperaturerkennung deaktiviert!</translation>
    </message>
    <message>
        <source>Illumination detection activated!</source>
        <translation>Helligkeitserkennung aktiviert!</translation>
    </message>
    <message>
        <source>Illumination detection deactivated!</source>
        <translation>Helligkeitserkennung deaktiviert!</translation>
    </message>
    <message>
        <source>Sound notification deactivated!</source>
        <translation>Tonbenachrichtigung deaktiviert!</translation>
    </message>
    <message>
        <source>Sound notification activated: </source>
        <translation>Tonbenachrichtigung aktiviert: </translation>
    </message>
    <message>
        <source>You have not yet configured an e-mail server for your cameras.&lt;br&gt;Do you want to apply your changes and configure a server now?</source>
        <translation>Sie haben für Ihre Kameras noch keinen E-Mail-Server eingerichtet.&lt;br&gt;Möchten Sie Ihre Änderungen übernehmen und jetzt einen Server einrichten?</translation>
    </message>
    <message>
        <source>Do you want to apply your changes and configure the VoIP settings now?</source>
        <translation>Möchten Sie Ihre Änderungen übernehmen und jetzt die VoIP-Einstellungen vornehmen?</translation>
    </message>
    <message>
        <source>VoIP Settings</source>
        <translation>VoIP-Einstellungen</translation>
    </message>
    <message>
        <source>You have not yet configured any VoIP settings for your cameras.</source>
        <translation>Sie haben für Ihre Kameras noch keine VoIP-Einstellungen vorgenommen.</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Ereignisaufzeichnung</translation>
    </message>
    <message>
        <source>You have not yet enabled any event to trigger event recording.</source>
        <translation>Sie haben noch kein Ereignis aktiviert, das eine Ereignisaufzeichnung auslöst.</translation>
    </message>
    <message>
        <source>You could e.g. enable video motion detection and define some video motion windows to trigger an event recording.</source>
        <translation>Sie könnten z. B. die Video-Bewegungserkennung aktivieren und einige Video-Bewegungsfenster festlegen, die eine Ereignisaufzeichnung auslösen.</translation>
    </message>
    <message>
        <source>Phone notification deactivated!</source>
        <translation>Telefonbenachrichtigung deaktiviert!</translation>
    </message>
    <message>
        <source>Please select a phone number to be called when detecting an event:</source>
        <translation>Bitte wählen Sie eine Rufnummer, die bei einem Ereignis angerufen wird:</translation>
    </message>
    <message>
        <source>Please enter a name and IP address separated by &apos;@&apos; to be called when detecting an event:</source>
        <translation>Bitte geben Sie einen Namen und eine IP-Adresse, getrennt durch &apos;@&apos;, ein, die bei einem Ereignis angerufen werden:</translation>
    </message>
    <message>
        <source>(e.g. hall@192.168.0.20 or porch@doorphone.local)</source>
        <translation>(z. B. hall@192.168.0.20 oder porch@doorphone.local)</translation>
    </message>
    <message>
        <source>Phone notification activated!</source>
        <translation>Telefonbenachrichtigung aktiviert!</translation>
    </message>
    <message>
        <source>E-mail notification deactivated!</source>
        <translation>E-Mail-Benachrichtigung deaktiviert!</translation>
    </message>
    <message>
        <source>Please enter an address to send an e-mail to:</source>
        <translation>Bitte geben Sie eine Adresse ein, an die eine E-Mail gesendet wird:</translation>
    </message>
    <message>
        <source>E-mail notification activated!</source>
        <translation>E-Mail-Benachrichtigung aktiviert!</translation>
    </message>
    <message>
        <source>No web browser was found to show the camera&apos;s web page:
%1

Please install a web browser.</source>
        <translation>Es wurde kein Webbrowser gefunden, um die Webseite der Kamera anzuzeigen:
%1

Bitte installieren Sie einen Webbrowser.</translation>
    </message>
    <message>
        <source>Do you want to apply the privacy mode also to your door station(s)?</source>
        <translation>Möchten Sie den Privatsphäre-Modus auch auf Ihre Türstation(en) anwenden?</translation>
    </message>
    <message>
        <source>Please note that this will completely disable the door station(s). Ringing, message recording and keyless entry will be deactivated as well.</source>
        <translation>Bitte beachten Sie, dass die Türstation(en) damit vollständig abgeschaltet werden. Klingeln, Nachrichtenaufzeichnung und schlüsselloser Zutritt werden ebenfalls deaktiviert.</translation>
    </message>
    <message>
        <source>Please try a different user name and password combination as this one is not safe!</source>
        <translation>Bitte versuchen Sie eine andere Kombination aus Benutzername und Passwort, da diese nicht sicher ist!</translation>
    </message>
    <message>
        <source>The access data could not be stored safely, so no camera was locked.&lt;br&gt;Please try again.</source>
        <translation>Die Zugangsdaten konnten nicht sicher gespeichert werden, daher wurde keine Kamera gesperrt.&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The access to your cameras may have been restricted by another Orvane installation.&lt;br&gt;Please enter user name and password to unlock the access restriction.</source>
        <translation>Der Zugang zu Ihren Kameras wurde möglicherweise von einer anderen Orvane-Installation eingeschränkt.&lt;br&gt;Bitte geben Sie Benutzername und Passwort ein, um die Zugangsbeschränkung aufzuheben.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>linken</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechten</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Belichtungsfenster können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;, &apos;Normal&apos; oder &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Belichtungsfenster können nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Belichtungsfenster können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Belichtungsfenster des %1 Objektivs können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus des %1 Objektivs unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;, &apos;Normal&apos; oder &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch either to the left or to the right sensor.</source>
        <translation>Belichtungsfenster können nicht bearbeitet werden!
Bitte wechseln Sie entweder zum linken oder zum rechten Sensor.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Verdeckte Bildbereiche können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;, &apos;Normal&apos; oder &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Verdeckte Bildbereiche können nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Verdeckte Bildbereiche können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Verdeckte Bildbereiche können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus des %1 Objektivs unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;, &apos;Normal&apos; oder &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch either to the left or to the right sensor.</source>
        <translation>Verdeckte Bildbereiche können nicht bearbeitet werden!
Bitte wechseln Sie entweder zum linken oder zum rechten Sensor.</translation>
    </message>
    <message>
        <source>Draw rectangles to define obscured image areas!</source>
        <translation>Zeichnen Sie Rechtecke, um verdeckte Bildbereiche festzulegen!</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;, &apos;Normal&apos; oder &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Video-Motion-Fenster des %1 Objektivs können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus des %1 Objektivs unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;, &apos;Normal&apos; oder &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch either to the left or to the right sensor.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte wechseln Sie entweder zum linken oder zum rechten Sensor.</translation>
    </message>
    <message>
        <source>Normal Mode: Operation activated based on normal settings!</source>
        <translation>Normalmodus: Betrieb nach den normalen Einstellungen aktiviert!</translation>
    </message>
    <message>
        <source>Alarm Planner Mode: Operation activated based on Alarm Planner settings!</source>
        <translation>Alarmplaner-Modus: Betrieb nach den Einstellungen des Alarmplaners aktiviert!</translation>
    </message>
    <message>
        <source>Switched Off Mode: Recording deactivated!</source>
        <translation>Ausgeschaltet: Aufzeichnung deaktiviert!</translation>
    </message>
    <message>
        <source>Manual Alarm: Continuous recording activated!</source>
        <translation>Manueller Alarm: Daueraufzeichnung aktiviert!</translation>
    </message>
    <message>
        <source>Manual Alarm: Continuous recording extended!</source>
        <translation>Manueller Alarm: Daueraufzeichnung verlängert!</translation>
    </message>
    <message>
        <source>Manual Alarm: Continuous recording!</source>
        <translation>Manueller Alarm: Daueraufzeichnung!</translation>
    </message>
    <message>
        <source>Manual Alarm Off: </source>
        <translation>Manueller Alarm aus: </translation>
    </message>
    <message>
        <source>Draw a rectangle within the left or the right window to define a custom size!</source>
        <translation>Zeichnen Sie ein Rechteck im linken oder im rechten Fenster, um eine eigene Bildgröße festzulegen!</translation>
    </message>
    <message>
        <source>Draw a rectangle to define a custom size!</source>
        <translation>Zeichnen Sie ein Rechteck, um eine eigene Bildgröße festzulegen!</translation>
    </message>
    <message>
        <source>Image settings reset to default values!</source>
        <translation>Bildeinstellungen auf die Standardwerte zurückgesetzt!</translation>
    </message>
    <message>
        <source>Right Lens</source>
        <translation>Rechtes Objektiv</translation>
    </message>
    <message>
        <source>Left Lens</source>
        <translation>Linkes Objektiv</translation>
    </message>
    <message>
        <source>Both Lenses</source>
        <translation>Beide Objektive</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Subview %1</source>
        <translation>Teilansicht %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>TqAnalytics detection area cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>TqAnalytics-Erkennungsbereich kann nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics detection area cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>TqAnalytics-Erkennungsbereich kann nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics detection area of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>TqAnalytics-Erkennungsbereich des %1 Objektivs kann nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus des %1 Objektivs unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>TqAnalytics-Zähllinien können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>TqAnalytics-Zähllinien können nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>TqAnalytics-Zähllinien des %1 Objektivs können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus des %1 Objektivs unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics minimum object size cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>TqAnalytics-Mindestobjektgröße kann nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics minimum object size cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>TqAnalytics-Mindestobjektgröße kann nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics minimum object size of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>TqAnalytics-Mindestobjektgröße des %1 Objektivs kann nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus des %1 Objektivs unter &apos;Bildformate und Ansichten&apos; auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>Configure TqAnalytics detection area!</source>
        <translation>TqAnalytics-Erkennungsbereich einrichten!</translation>
    </message>
    <message>
        <source>TqAnalytics detection area configured!</source>
        <translation>TqAnalytics-Erkennungsbereich eingerichtet!</translation>
    </message>
    <message>
        <source>Configure TqAnalytics counting lines!</source>
        <translation>TqAnalytics-Zähllinien einrichten!</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines configured!</source>
        <translation>TqAnalytics-Zähllinien eingerichtet!</translation>
    </message>
    <message>
        <source>Configure TqAnalytics object size!</source>
        <translation>TqAnalytics-Objektgröße einrichten!</translation>
    </message>
    <message>
        <source>TqAnalytics object size configured!</source>
        <translation>TqAnalytics-Objektgröße eingerichtet!</translation>
    </message>
    <message>
        <source>Line%1</source>
        <comment>Refers to counting line</comment>
        <translation>Linie%1</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>North orientation set!</source>
        <translation>Nordausrichtung gesetzt!</translation>
    </message>
    <message>
        <source>Do you want to adjust the Orvane layout according to the selected &quot;%1&quot; display mode?</source>
        <translation>Möchten Sie das Orvane-Layout an den gewählten Anzeigemodus „%1“ anpassen?</translation>
    </message>
    <message>
        <source>Switch Layout</source>
        <translation>Layout wechseln</translation>
    </message>
    <message>
        <source>No e-mail server configured: e-mail notification deactivated!</source>
        <translation>Kein E-Mail-Server eingerichtet: E-Mail-Benachrichtigung deaktiviert!</translation>
    </message>
    <message>
        <source>Another program on this computer uses this port already (the system reports: address already in use). Quit that program, for example a second Orvane, and start Orvane again.</source>
        <translation>Ein anderes Programm auf diesem Computer belegt diesen Port bereits (das System meldet: Adresse wird bereits verwendet). Beenden Sie dieses Programm, zum Beispiel ein zweites Orvane, und starten Sie Orvane erneut.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufzeichnungen</translation>
    </message>
    <message>
        <source>The camera %1 is already in use. The main window shows the cameras activated in View &gt; Organisation Mode.</source>
        <translation>Die Kamera %1 ist bereits in Betrieb. Das Hauptfenster zeigt die Kameras, die unter Ansicht &gt; Organisationsmodus aktiviert sind.</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) refuse the user name and password stored for them and were not rebooted. Please enter them again in the cameras&apos; settings.&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras lehnen den für sie gespeicherten Benutzernamen und das Kennwort ab und wurden nicht neu gestartet. Bitte geben Sie sie in den Einstellungen der Kameras erneut ein.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it, so the door stays shut. Please enter them again in the camera&apos;s settings.</source>
        <translation>%1 lehnt den gespeicherten Benutzernamen und das Kennwort ab, daher bleibt die Tür geschlossen. Bitte geben Sie sie in den Einstellungen der Kamera erneut ein.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it, so its light stays as it was. Please enter them again in the camera&apos;s settings.</source>
        <translation>%1 lehnt den gespeicherten Benutzernamen und das Kennwort ab, daher bleibt das Licht unverändert. Bitte geben Sie sie in den Einstellungen der Kamera erneut ein.</translation>
    </message>
</context>
<context>
    <name>OwnFoldersCheck</name>
    <message>
        <source>%1
belongs to the user %2.</source>
        <translation>%1
gehört dem Benutzer %2.</translation>
    </message>
    <message>
        <source>%1
is yours, but others may write into it (its permissions are %2).</source>
        <translation>%1
gehört Ihnen, aber andere dürfen hineinschreiben (seine Berechtigungen sind %2).</translation>
    </message>
    <message>
        <source>%1 keeps its files only in folders that are yours alone, and these are not:

%2

Another user could replace the cameras, the settings or the key of the stored passwords there, or put a key of theirs in its place. Make each folder yours and writable by you alone, or move it aside so that %1 makes it anew, then start %1 again.</source>
        <translation>%1 legt seine Dateien nur in Ordnern ab, die allein Ihnen gehören, und diese tun es nicht:

%2

Ein anderer Benutzer könnte dort die Kameras, die Einstellungen oder den Schlüssel der gespeicherten Kennwörter ersetzen oder einen eigenen Schlüssel an dessen Stelle legen. Machen Sie jeden Ordner zu Ihrem und nur für Sie beschreibbar, oder verschieben Sie ihn, damit %1 ihn neu anlegt, und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>%1
is yours, but entries of its access control list let others write into it (%2).</source>
        <translation>%1
gehört Ihnen, aber Einträge seiner Zugriffssteuerungsliste lassen andere hineinschreiben (%2).</translation>
    </message>
    <message>
        <source>%1
is yours, but its group %2 may write into it, and other users are in that group (its permissions are %3).</source>
        <translation>%1
gehört Ihnen, aber seine Gruppe %2 darf hineinschreiben, und andere Benutzer sind in dieser Gruppe (seine Berechtigungen sind %3).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Guest</source>
        <translation>Gast</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Obscure Image Area off</source>
        <translation>Bildbereiche verdecken aus</translation>
    </message>
    <message>
        <source>Draw rectangles to define custom video motion windows!</source>
        <translation>Zeichnen Sie Rechtecke, um eigene Video-Motion-Fenster festzulegen!</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch to Full Image.</source>
        <translation>Die eigene Bildgröße kann nicht bearbeitet werden!
Bitte schalten Sie auf Vollbild um.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch left lens to Full Image.</source>
        <translation>Die eigene Bildgröße kann nicht bearbeitet werden!
Bitte schalten Sie das linke Objektiv auf Vollbild um.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch right lens to Full Image.</source>
        <translation>Die eigene Bildgröße kann nicht bearbeitet werden!
Bitte schalten Sie das rechte Objektiv auf Vollbild um.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch both lenses to Full Image.</source>
        <translation>Die eigene Bildgröße kann nicht bearbeitet werden!
Bitte schalten Sie beide Objektive auf Vollbild um.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Die eigene Bildgröße kann nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <source>Video motion windows of %1 lens cannot be edited!
Please switch the display mode of the %1 lens to a single view display mode.</source>
        <translation>Video-Motion-Fenster des %1 Objektivs können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus des %1 Objektivs auf eine Einzelansicht.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch to a single view display mode.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte wechseln Sie zu einem Anzeigemodus mit einer Einzelansicht.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte stellen Sie &apos;Bildformate und Ansichten &gt; Programm-Teilansichten&apos; auf &apos;Alle&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch the camera display mode to &apos;Full Image&apos;.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte stellen Sie den Anzeigemodus der Kamera auf &apos;Vollbild&apos;.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch to either the left or the right lens.</source>
        <translation>Die eigene Bildgröße kann nicht bearbeitet werden!
Bitte schalten Sie entweder auf das linke oder auf das rechte Objektiv um.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please Zoom to Fit (Ctrl-#) before entering Alarm Planner
or update your firmware to a version greater than 4.0.7.9.</source>
        <translation>Video-Motion-Fenster können nicht bearbeitet werden!
Bitte wählen Sie „Einpassen“ (Strg-#), bevor Sie den Alarmplaner öffnen,
oder aktualisieren Sie die Firmware auf eine Version höher als 4.0.7.9.</translation>
    </message>
</context>
<context>
    <name>SIPWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>SIP user name:</source>
        <translation>SIP-Benutzername:</translation>
    </message>
    <message>
        <source>Please enter the user name you have been given by your SIP provider.&lt;br&gt;This is usually the left part of your SIP address (to the left of the &apos;@&apos; character).</source>
        <translation>Bitte geben Sie den Benutzernamen ein, den Sie von Ihrem SIP-Anbieter erhalten haben.&lt;br&gt;Das ist meist der linke Teil Ihrer SIP-Adresse (links vom Zeichen &apos;@&apos;).</translation>
    </message>
    <message>
        <source>Local account:</source>
        <translation>Lokales Konto:</translation>
    </message>
    <message>
        <source>SIP ID:</source>
        <translation>SIP-ID:</translation>
    </message>
    <message>
        <source>ID for registration at your SIP provider.&lt;br&gt;You can leave this field empty, since the ID is usually the same as your user name.</source>
        <translation>ID für die Anmeldung bei Ihrem SIP-Anbieter.&lt;br&gt;Sie können dieses Feld leer lassen, da die ID meist mit Ihrem Benutzernamen übereinstimmt.</translation>
    </message>
    <message>
        <source>SIP password:</source>
        <translation>SIP-Passwort:</translation>
    </message>
    <message>
        <source>Password for registration at your SIP provider</source>
        <translation>Passwort für die Anmeldung bei Ihrem SIP-Anbieter</translation>
    </message>
    <message>
        <source>Registrar:</source>
        <translation>Registrar:</translation>
    </message>
    <message>
        <source>Use as outbound proxy</source>
        <translation>Als Outbound-Proxy verwenden</translation>
    </message>
    <message>
        <source>The registrar is used as the default SIP proxy for all outbound calls</source>
        <translation>Der Registrar wird als Standard-SIP-Proxy für alle ausgehenden Anrufe verwendet</translation>
    </message>
    <message>
        <source>SIP address:</source>
        <translation>SIP-Adresse:</translation>
    </message>
</context>
<context>
    <name>SecretKeyCheck</name>
    <message>
        <source>The key file that opens the stored passwords is missing:
%1</source>
        <translation>Die Schlüsseldatei, mit der die gespeicherten Passwörter geöffnet werden, fehlt:
%1</translation>
    </message>
    <message>
        <source>The key file that opens the stored passwords is damaged or cannot be read:
%1</source>
        <translation>Die Schlüsseldatei, mit der die gespeicherten Passwörter geöffnet werden, ist beschädigt oder nicht lesbar:
%1</translation>
    </message>
    <message>
        <source>The key file does not open the stored passwords: it is another computer&apos;s or was replaced:
%1</source>
        <translation>Die Schlüsseldatei öffnet die gespeicherten Passwörter nicht: Sie stammt von einem anderen Computer oder wurde ersetzt:
%1</translation>
    </message>
    <message>
        <source>Passwords entered from now on are sealed with a new key file.</source>
        <translation>Ab jetzt eingegebene Passwörter werden mit einer neuen Schlüsseldatei versiegelt.</translation>
    </message>
    <message>
        <source>A damaged key file is never replaced: no new password can be stored until it is removed.</source>
        <translation>Eine beschädigte Schlüsseldatei wird nie ersetzt: Bis sie entfernt ist, kann kein neues Passwort gespeichert werden.</translation>
    </message>
    <message>
        <source>Passwords entered from now on are sealed with this key file.</source>
        <translation>Ab jetzt eingegebene Passwörter werden mit dieser Schlüsseldatei versiegelt.</translation>
    </message>
    <message>
        <source>Without it, the cameras&apos; logins, the other stored passwords and the saved state of the simulated cameras cannot be opened. Nothing has been changed: put the right key file back and start again, or start without the stored passwords. They are then kept as they are and open again once the right key file is back, as long as no new ones are entered in their place.</source>
        <translation>Ohne sie können die Anmeldedaten der Kameras, die übrigen gespeicherten Passwörter und der gespeicherte Zustand der simulierten Kameras nicht geöffnet werden. Es wurde nichts verändert: Legen Sie die richtige Schlüsseldatei zurück und starten Sie erneut, oder starten Sie ohne die gespeicherten Passwörter. Diese bleiben dann unverändert erhalten und lassen sich wieder öffnen, sobald die richtige Schlüsseldatei zurück ist, solange keine neuen an ihrer Stelle eingegeben werden.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Start Without the Stored Passwords</source>
        <translation>Ohne die gespeicherten Passwörter starten</translation>
    </message>
    <message>
        <source>The key file that seals the stored passwords belongs to the user %2, not to you:
%1</source>
        <translation>Die Schlüsseldatei, mit der die gespeicherten Kennwörter versiegelt werden, gehört dem Benutzer %2, nicht Ihnen:
%1</translation>
    </message>
    <message>
        <source>Other users may read or change the key file that seals the stored passwords (its permissions are %2):
%1</source>
        <translation>Andere Benutzer dürfen die Schlüsseldatei lesen oder ändern, mit der die gespeicherten Kennwörter versiegelt werden (ihre Berechtigungen sind %2):
%1</translation>
    </message>
    <message>
        <source>A key file that is not yours alone is never used: whoever can read or replace it could open every password sealed with it. Nothing has been changed. Remove that file (a new key is made when a password is next stored), or, if it is yours and nobody else can have read it, make it readable and writable by you alone; then start again. Started without the stored passwords, no password can be stored or opened until then.</source>
        <translation>Eine Schlüsseldatei, die nicht allein Ihnen gehört, wird nie verwendet: Wer sie lesen oder ersetzen kann, könnte jedes damit versiegelte Kennwort öffnen. Es wurde nichts geändert. Entfernen Sie diese Datei (beim nächsten Speichern eines Kennworts wird ein neuer Schlüssel erzeugt), oder machen Sie sie, falls sie Ihnen gehört und niemand sonst sie gelesen haben kann, nur für Sie lesbar und beschreibbar; starten Sie dann erneut. Ohne die gespeicherten Kennwörter gestartet, kann bis dahin kein Kennwort gespeichert oder geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it is cut short</source>
        <translation>sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>sie enthält NUL-Bytes</translation>
    </message>
    <message>
        <source>it is not in the program&apos;s format</source>
        <translation>sie ist nicht im Format des Programms</translation>
    </message>
    <message>
        <source>The settings file %1 was missing or empty, though the device store holds cameras. The users&apos; passwords, the automatic logon, the cameras&apos; access data and the preferences were lost with it.
At this start nobody is logged on automatically, and the automatic logon is off: log on, then set the passwords and the automatic logon again under Preferences.</source>
        <translation>Die Einstellungsdatei %1 fehlte oder war leer, obwohl die Gerätedatenbank Kameras enthält. Die Kennwörter der Benutzer, die automatische Anmeldung, die Zugangsdaten der Kameras und die Einstellungen sind mit ihr verloren gegangen.
Bei diesem Start wird niemand automatisch angemeldet, und die automatische Anmeldung ist ausgeschaltet: Melden Sie sich an und legen Sie die Kennwörter und die automatische Anmeldung unter Einstellungen erneut fest.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and cannot be set aside, so it is read as it is.
At this start nobody is logged on automatically: log on, then check the passwords and the automatic logon under Preferences.</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt (%2) und kann nicht beiseitegelegt werden; sie wird daher so gelesen, wie sie ist.
Bei diesem Start wird niemand automatisch angemeldet: Melden Sie sich an und prüfen Sie dann die Kennwörter und die automatische Anmeldung unter Einstellungen.</translation>
    </message>
    <message>
        <source>the passwords of %1, who log on without one until one is set</source>
        <translation>die Kennwörter von %1, die sich ohne Kennwort anmelden, bis eines festgelegt ist</translation>
    </message>
    <message>
        <source>the automatic logon, which is off until it is set again</source>
        <translation>die automatische Anmeldung, die ausgeschaltet bleibt, bis sie erneut festgelegt wird</translation>
    </message>
    <message>
        <source>the cameras&apos; access data</source>
        <translation>die Zugangsdaten der Kameras</translation>
    </message>
    <message>
        <source>the preferences that stood after the damage</source>
        <translation>die Einstellungen, die nach der beschädigten Stelle standen</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged (%2). It was kept beside it as %3; what stood before the damage is read.
Not in what was read: %4.
At this start nobody is logged on automatically: log on, then set again under Preferences what is missing.</source>
        <translation>Die Einstellungsdatei %1 war beschädigt (%2). Sie wurde daneben als %3 aufbewahrt; gelesen wird, was vor der beschädigten Stelle stand.
Nicht im Gelesenen enthalten: %4.
Bei diesem Start wird niemand automatisch angemeldet: Melden Sie sich an und legen Sie dann unter Einstellungen erneut fest, was fehlt.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short or empty. Its last whole version, which the program kept, was put back in its place: nothing of it was lost.</source>
        <translation>Die Einstellungsdatei %1 war abgeschnitten oder leer. Ihre letzte vollständige Fassung, die das Programm aufbewahrt hatte, wurde an ihre Stelle zurückgelegt: Nichts davon ging verloren.</translation>
    </message>
</context>
<context>
    <name>Soundlist</name>
    <message>
        <source>Space left on device: </source>
        <translation>Freier Platz auf dem Gerät: </translation>
    </message>
    <message>
        <source>Synchronizing data with camera...</source>
        <translation>Daten werden mit der Kamera synchronisiert...</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Ein Fehler ist aufgetreten!</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Record...</source>
        <translation>Aufnehmen...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
</context>
<context>
    <name>TqAccessPage</name>
    <message>
        <source>Change Camera Access</source>
        <translation>Kamerazugang ändern</translation>
    </message>
    <message>
        <source>Cameras with factory defaults can be accessed using the default user &apos;admin&apos; and the default password. This page of the wizard allows changing both the user and the password for the new cameras.&lt;br&gt;Leave the fields empty in order to keep the user name and password unchanged.</source>
        <translation>Auf Kameras mit Werkseinstellungen kann mit dem Standardbenutzer &apos;admin&apos; und dem Standardkennwort zugegriffen werden. Auf dieser Seite des Assistenten können Sie Benutzer und Kennwort der neuen Kameras ändern.&lt;br&gt;Lassen Sie die Felder leer, um Benutzername und Kennwort unverändert zu lassen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Kennwort wiederholen:</translation>
    </message>
    <message>
        <source>If you do not wish to set a user and password now, simply leave the fields below empty.&lt;br&gt;If you would like to replace the existing default user &apos;admin&apos;, enter a user name and password below. %1 will then set the new user name and password for accessing the cameras.</source>
        <translation>Wenn Sie jetzt keinen Benutzer und kein Kennwort festlegen möchten, lassen Sie die Felder unten einfach leer.&lt;br&gt;Wenn Sie den vorhandenen Standardbenutzer &apos;admin&apos; ersetzen möchten, geben Sie unten einen Benutzernamen und ein Kennwort ein. %1 legt dann den neuen Benutzernamen und das neue Kennwort für den Zugriff auf die Kameras fest.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;You have already set a user and password in a previous session of the wizard.&lt;br&gt;If you would like to set the same user now, enter the old password again in the &lt;b&gt;Retype Password&lt;/b&gt; field.&lt;br&gt;Note: You can also set a new user and/or password by overtyping the existing information.</source>
        <translation>&lt;br&gt;&lt;br&gt;Sie haben in einer früheren Sitzung des Assistenten bereits einen Benutzer und ein Kennwort festgelegt.&lt;br&gt;Wenn Sie jetzt denselben Benutzer festlegen möchten, geben Sie das alte Kennwort im Feld &lt;b&gt;Kennwort wiederholen&lt;/b&gt; erneut ein.&lt;br&gt;Hinweis: Sie können auch einen neuen Benutzer und/oder ein neues Kennwort festlegen, indem Sie die vorhandenen Angaben überschreiben.</translation>
    </message>
    <message>
        <source>The user name must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Der Benutzername darf nicht leer sein!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Das Kennwort darf nicht leer sein!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password and the retyped password do not match!&lt;br&gt;Please try again.</source>
        <translation>Das Kennwort und das wiederholte Kennwort stimmen nicht überein!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>A valid user name must not be shorter than 3 or longer than 16 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Ein gültiger Benutzername ist mindestens 3 und höchstens 16 Zeichen lang und darf nur die Zeichen &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; und &apos;_&apos; enthalten.</translation>
    </message>
    <message>
        <source>A valid password must not be shorter than 5 or longer than 8 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Ein gültiges Kennwort ist mindestens 5 und höchstens 8 Zeichen lang und darf nur die Zeichen &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; und &apos;_&apos; enthalten.</translation>
    </message>
</context>
<context>
    <name>TqAddresseesDialog</name>
    <message>
        <source>User Mailbox Assignment</source>
        <translation>Zuordnung der Benutzer-Mailboxen</translation>
    </message>
    <message>
        <source>Please drag any &lt;b&gt;Personal No.&lt;/b&gt; to a &lt;b&gt;Contact No.&lt;/b&gt;:</source>
        <translation>Bitte ziehen Sie eine &lt;b&gt;Persönliche Nr.&lt;/b&gt; auf eine &lt;b&gt;Kontakt-Nr.&lt;/b&gt;:</translation>
    </message>
</context>
<context>
    <name>TqAddresseesWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Contact No.</source>
        <translation>Kontakt-Nr.</translation>
    </message>
    <message>
        <source>Personal No.</source>
        <translation>Persönliche Nr.</translation>
    </message>
</context>
<context>
    <name>TqApplication</name>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Open Layout...</source>
        <translation>Layout öffnen...</translation>
    </message>
    <message>
        <source>TqHub files (*.tlc)</source>
        <translation>TqHub-Dateien (*.tlc)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>You are not &lt;b&gt;authenticated&lt;/b&gt; for this operation!</source>
        <translation>Sie sind für diesen Vorgang nicht &lt;b&gt;berechtigt&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Open TqPEG Clip...</source>
        <translation>TqPEG-Clip öffnen...</translation>
    </message>
    <message>
        <source>TqPEG Clips (*.tvc)</source>
        <translation>TqPEG-Clips (*.tvc)</translation>
    </message>
    <message>
        <source>Open File-Server Structure...</source>
        <translation>Dateiserver-Struktur öffnen...</translation>
    </message>
    <message>
        <source>Tq2wire+ Pairing Tool not found</source>
        <translation>Tq2wire+ Pairing Tool nicht gefunden</translation>
    </message>
    <message>
        <source>Please make sure that at least one of the following files is present: %1</source>
        <translation>Bitte stellen Sie sicher, dass mindestens eine der folgenden Dateien vorhanden ist: %1</translation>
    </message>
    <message>
        <source>The simulation file of the camera network was refused, so no cameras will be found:
%1</source>
        <translation>Die Simulationsdatei des Kameranetzes wurde abgelehnt, daher werden keine Kameras gefunden:
%1</translation>
    </message>
    <message>
        <source>The saved state of the simulated cameras was refused, so they start as they left the factory:
%1</source>
        <translation>Der gespeicherte Zustand der simulierten Kameras wurde abgelehnt, daher starten sie im Werkszustand:
%1</translation>
    </message>
    <message>
        <source>The layouts file %1 was refused, so one new window opens instead of the saved ones. The file was left as it is:
%2</source>
        <translation>Die Layoutdatei %1 wurde abgelehnt, darum öffnet sich statt der gespeicherten Fenster ein neues Fenster. Die Datei blieb unverändert:
%2</translation>
    </message>
    <message>
        <source>%1 is already running for this user.
Only one instance can run at a time: use its window, or end it before starting %1 again.</source>
        <translation>%1 läuft für diesen Benutzer bereits.
Es kann nur eine Instanz zugleich laufen: Verwenden Sie deren Fenster, oder beenden Sie sie, bevor Sie %1 erneut starten.</translation>
    </message>
    <message>
        <source>%1 cannot create or write its data folder
%2
where it keeps the cameras, the layouts and the event history. Make the folder writable for this user (and see that its disk has room), then start %1 again.</source>
        <translation>%1 kann seinen Datenordner nicht anlegen oder beschreiben:
%2
Dort bewahrt es die Kameras, die Layouts und den Ereignisverlauf auf. Machen Sie den Ordner für diesen Benutzer beschreibbar (und sorgen Sie für freien Platz auf seinem Datenträger), und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>%1 cannot take its lock file
%2
The file system of the data folder does not lock files, so %1 cannot make sure that it runs only once for this user.
Keep the data folder on a disk of this computer, then start %1 again.</source>
        <translation>%1 kann seine Sperrdatei nicht übernehmen:
%2
Das Dateisystem des Datenordners sperrt keine Dateien, daher kann %1 nicht sicherstellen, dass es für diesen Benutzer nur einmal läuft.
Legen Sie den Datenordner auf einen Datenträger dieses Computers und starten Sie %1 dann erneut.</translation>
    </message>
    <message>
        <source>It is a file of another user (a start as that user, for instance with sudo, leaves one).</source>
        <translation>Sie ist eine Datei eines anderen Benutzers (ein Start als dieser Benutzer, etwa mit sudo, hinterlässt eine solche).</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>An ihrer Stelle steht ein Ordner.</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>An ihrer Stelle steht ein symbolischer Link.</translation>
    </message>
    <message>
        <source>It is a named pipe.</source>
        <translation>An ihrer Stelle steht eine benannte Pipe.</translation>
    </message>
    <message>
        <source>It is a socket or a device, not a file.</source>
        <translation>An ihrer Stelle steht ein Socket oder ein Gerät, keine Datei.</translation>
    </message>
    <message>
        <source>%1 cannot take its lock file
%2
No running %1 of this user holds it, but it cannot be replaced. %3
If %1 does not run, remove that file, then start %1 again.</source>
        <translation>%1 kann seine Sperrdatei nicht übernehmen:
%2
Kein laufendes %1 dieses Benutzers hält sie, doch sie lässt sich nicht ersetzen. %3
Wenn %1 nicht läuft, entfernen Sie diese Datei und starten Sie %1 erneut.</translation>
    </message>
    <message>
        <source>The layouts file %1 was refused, so one new window opens instead of the saved ones. The file was set aside as %2:
%3</source>
        <translation>Die Layoutdatei %1 wurde abgelehnt, darum öffnet sich statt der gespeicherten Fenster ein neues Fenster. Die Datei wurde beiseitegelegt als %2:
%3</translation>
    </message>
    <message>
        <source>The device store %1 cannot be read and cannot be set aside. It is left as it is, and nothing of this session is saved in it.</source>
        <translation>Die Gerätedatenbank %1 kann weder gelesen noch beiseitegelegt werden. Sie bleibt unverändert, und nichts aus dieser Sitzung wird in ihr gespeichert.</translation>
    </message>
    <message>
        <source>The device store %1 cannot be read. It was kept beside it as %2, and the cameras in use are taken in again as they are found.</source>
        <translation>Die Gerätedatenbank %1 kann nicht gelesen werden. Sie wurde daneben als %2 aufbewahrt, und die verwendeten Kameras werden wieder aufgenommen, sobald sie gefunden werden.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>und %n weiterer Clip (siehe Details)</numerusform>
            <numerusform>und %n weitere Clips (siehe Details)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already running for this user, and it did not take these clips:
%2
Open them in its window, or end it before opening them again.</source>
        <translation>%1 läuft für diesen Benutzer bereits und hat diese Clips nicht übernommen:
%2
Öffnen Sie sie in dessen Fenster, oder beenden Sie es, bevor Sie sie erneut öffnen.</translation>
    </message>
    <message>
        <source>The lock file of %1
%2
names %1 on the computer &quot;%3&quot;, which may use this data folder too.
If %1 does not run on %3, it is right to take the lock over (%3 may be this computer under an earlier name). If it runs there, two %1 would overwrite each other&apos;s cameras, layouts and events: answer No and end it there first.
Take the lock over and start %1?</source>
        <translation>Die Sperrdatei von %1
%2
nennt %1 auf dem Computer „%3“, der diesen Datenordner möglicherweise ebenfalls verwendet.
Wenn %1 auf %3 nicht läuft, ist es richtig, die Sperre zu übernehmen (%3 kann dieser Computer unter einem früheren Namen sein). Läuft es dort, würden zwei %1 gegenseitig ihre Kameras, Layouts und Ereignisse überschreiben: Antworten Sie mit Nein und beenden Sie es zuerst dort.
Die Sperre übernehmen und %1 starten?</translation>
    </message>
    <message>
        <source>The device store was lost, and these cameras took neither the access data of the cameras nor the factory login: enter their user name and password again.</source>
        <translation>Die Gerätedatenbank ging verloren, und diese Kameras haben weder die Zugangsdaten der Kameras noch die Werksanmeldung angenommen: Geben Sie ihren Benutzernamen und ihr Kennwort erneut ein.</translation>
    </message>
    <message>
        <source>The device store %1 was missing or empty. The cameras in use are taken in again as they are found; the names given to them and the network environments, with their proxy and bandwidth class, were lost with it.</source>
        <translation>Die Gerätedatenbank %1 fehlte oder war leer. Die verwendeten Kameras werden wieder aufgenommen, sobald sie gefunden werden; die ihnen gegebenen Namen und die Netzwerkumgebungen mit ihrem Proxy und ihrer Bandbreitenklasse sind mit ihr verloren gegangen.</translation>
    </message>
    <message>
        <source>The device store %1 cannot be read. It was kept beside it as %2, as it was found. The settings name no camera in use either, so none is taken in again: choose the cameras again and enter their logins.</source>
        <translation>Die Gerätedatenbank %1 kann nicht gelesen werden. Sie wurde daneben als %2 aufbewahrt, so wie sie vorgefunden wurde. Auch die Einstellungen nennen keine verwendete Kamera, daher wird keine wieder aufgenommen: Wählen Sie die Kameras erneut aus und geben Sie ihre Anmeldedaten ein.</translation>
    </message>
    <message>
        <source>The device store %1 was missing or empty. A store that an earlier start could not read stands beside it as %2, as it was found. The cameras in use are taken in again as they are found; the names given to them and the network environments, with their proxy and bandwidth class, stay in the copy.</source>
        <translation>Die Gerätedatenbank %1 fehlte oder war leer. Eine Datenbank, die ein früherer Start nicht lesen konnte, liegt daneben als %2, so wie sie vorgefunden wurde. Die verwendeten Kameras werden wieder aufgenommen, sobald sie gefunden werden; die ihnen gegebenen Namen und die Netzwerkumgebungen mit ihrem Proxy und ihrer Bandbreitenklasse bleiben in der Kopie.</translation>
    </message>
    <message>
        <source>The device store %1 was missing or empty. A store that an earlier start could not read stands beside it as %2, as it was found. The settings name no camera in use, so none is taken in again: choose the cameras again and enter their logins.</source>
        <translation>Die Gerätedatenbank %1 fehlte oder war leer. Eine Datenbank, die ein früherer Start nicht lesen konnte, liegt daneben als %2, so wie sie vorgefunden wurde. Die Einstellungen nennen keine verwendete Kamera, daher wird keine wieder aufgenommen: Wählen Sie die Kameras erneut aus und geben Sie ihre Anmeldedaten ein.</translation>
    </message>
    <message>
        <source>The device store %1 lost part of the camera lists of these network environments; what was left of them is kept. Choose their cameras again when you switch to them:
%2</source>
        <translation>Die Gerätedatenbank %1 hat einen Teil der Kameralisten dieser Netzwerkumgebungen verloren; was davon übrig war, bleibt erhalten. Wählen Sie ihre Kameras erneut aus, wenn Sie zu ihnen wechseln:
%2</translation>
    </message>
    <message>
        <source>The stored logins of these cameras cannot be opened: they were sealed with another key file (another computer&apos;s, say) or are damaged. They are kept as they are; enter the user name and password of each again (Cameras..., Edit...).</source>
        <translation>Die gespeicherten Anmeldedaten dieser Kameras können nicht geöffnet werden: Sie wurden mit einer anderen Schlüsseldatei versiegelt (etwa der eines anderen Computers) oder sind beschädigt. Sie bleiben unverändert erhalten; geben Sie Benutzernamen und Kennwort jeder Kamera erneut ein (Kameras..., Bearbeiten...).</translation>
    </message>
    <message>
        <source>The device store %1 was cut short or empty. Its last whole version, which the program kept, was put back in its place: its cameras, their logins and the network environments were kept.</source>
        <translation>Die Gerätedatenbank %1 war abgeschnitten oder leer. Ihre letzte vollständige Fassung, die das Programm aufbewahrt hatte, wurde an ihre Stelle zurückgelegt: Ihre Kameras, deren Anmeldedaten und die Netzwerkumgebungen sind erhalten.</translation>
    </message>
</context>
<context>
    <name>TqAuthenticationDialog</name>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Please enter a user name and password to authenticate.</source>
        <translation>Bitte geben Sie zur Authentifizierung einen Benutzernamen und ein Kennwort ein.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Retype password:</source>
        <translation>Kennwort wiederholen:</translation>
    </message>
    <message>
        <source>The user name must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Der Benutzername darf nicht leer sein!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Das Kennwort darf nicht leer sein!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password and the retyped password do not match!&lt;br&gt;Please try again.</source>
        <translation>Das Kennwort und das wiederholte Kennwort stimmen nicht überein!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Leave the user name and password fields empty to reset the access information to factory defaults.</source>
        <translation>Lassen Sie Benutzername und Kennwort leer, um die Zugangsdaten auf die Werkseinstellungen zurückzusetzen.</translation>
    </message>
    <message>
        <source>A valid user name must not be shorter than 3 or longer than 16 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Ein gültiger Benutzername ist mindestens 3 und höchstens 16 Zeichen lang und darf nur die Zeichen &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; und &apos;_&apos; enthalten.</translation>
    </message>
    <message>
        <source>A valid password must not be shorter than 5 or longer than 8 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Ein gültiges Kennwort ist mindestens 5 und höchstens 8 Zeichen lang und darf nur die Zeichen &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; und &apos;_&apos; enthalten.</translation>
    </message>
</context>
<context>
    <name>TqAutoConfPage</name>
    <message>
        <source>Automatic Configuration</source>
        <translation>Automatische Konfiguration</translation>
    </message>
    <message>
        <source>You should now start the &lt;b&gt;Automatic Configuration&lt;/b&gt; to correctly initialize your door station(s).</source>
        <translation>Starten Sie jetzt die &lt;b&gt;Automatische Konfiguration&lt;/b&gt;, um Ihre Türstation(en) richtig einzurichten.</translation>
    </message>
    <message>
        <source>Start Door Station Configuration</source>
        <translation>Türstationskonfiguration starten</translation>
    </message>
    <message>
        <source>Please select your &lt;b&gt;Master Camera&lt;/b&gt;:&lt;br&gt;- Your master camera will execute the automatic configuration.&lt;br&gt;- You should select e.g. the camera next to your main doorway.</source>
        <translation>Bitte wählen Sie Ihre &lt;b&gt;Masterkamera&lt;/b&gt;:&lt;br&gt;- Ihre Masterkamera führt die automatische Konfiguration aus.&lt;br&gt;- Wählen Sie z. B. die Kamera an Ihrem Haupteingang.</translation>
    </message>
    <message>
        <source>Please make sure prior to execution, that all devices to be used (&lt;b&gt;IP phones&lt;/b&gt; or other &lt;b&gt;Door Station&lt;/b&gt; cameras) are switched on and &lt;b&gt;connected&lt;/b&gt; to your local network.</source>
        <translation>Bitte stellen Sie vor dem Start sicher, dass alle zu verwendenden Geräte (&lt;b&gt;IP-Telefone&lt;/b&gt; oder weitere &lt;b&gt;Türstation&lt;/b&gt;-Kameras) eingeschaltet und mit Ihrem lokalen Netzwerk &lt;b&gt;verbunden&lt;/b&gt; sind.</translation>
    </message>
    <message>
        <source>Restart Automatic Configuration</source>
        <translation>Automatische Konfiguration neu starten</translation>
    </message>
    <message>
        <source>The automatic configuration of the selected devices failed!&lt;br&gt;Please check your network configuration and try again.</source>
        <translation>Die automatische Konfiguration der ausgewählten Geräte ist fehlgeschlagen!&lt;br&gt;Bitte prüfen Sie Ihre Netzwerkkonfiguration und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Retrieving Configuration...</source>
        <translation>Konfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>Keypad Trained</source>
        <translation>Keypad eingelernt</translation>
    </message>
    <message>
        <source>Chimlet Trained</source>
        <translation>Chimlet eingelernt</translation>
    </message>
    <message>
        <source>Train Later</source>
        <translation>Später einlernen</translation>
    </message>
    <message>
        <source>Your door station &lt;b&gt;%1&lt;/b&gt; is equipped with a &lt;b&gt;Keypad&lt;/b&gt; module.&lt;br /&gt;You should initialize it now before proceeding!</source>
        <translation>Ihre Türstation &lt;b&gt;%1&lt;/b&gt; ist mit einem &lt;b&gt;Keypad&lt;/b&gt;-Modul ausgestattet.&lt;br /&gt;Sie sollten es jetzt einrichten, bevor Sie fortfahren!</translation>
    </message>
    <message>
        <source>Your door station &lt;b&gt;%1&lt;/b&gt; is equipped with a &lt;b&gt;Chimlet&lt;/b&gt; module.&lt;br /&gt;You should initialize it now before proceeding!</source>
        <translation>Ihre Türstation &lt;b&gt;%1&lt;/b&gt; ist mit einem &lt;b&gt;Chimlet&lt;/b&gt;-Modul ausgestattet.&lt;br /&gt;Sie sollten es jetzt einrichten, bevor Sie fortfahren!</translation>
    </message>
    <message>
        <source>Initialize Keypad</source>
        <translation>Keypad einrichten</translation>
    </message>
    <message>
        <source>Initialize Chimlet</source>
        <translation>Chimlet einrichten</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initializing the Keypad module involves the following steps:&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Take the manual, the &lt;b&gt;Admin Card&lt;/b&gt; and any other &lt;b&gt;RFID transponders&lt;/b&gt; (e.g. user cards) you would like to use with this Keypad module.&lt;br /&gt;2. Go to the Keypad module, set the &lt;b&gt;Super PIN&lt;/b&gt;, train the &lt;b&gt;Admin Card&lt;/b&gt; and any other &lt;b&gt;RFID transponders&lt;/b&gt; as outlined in the manual.&lt;br /&gt;3. Go back to this dialog and press &lt;b&gt;Keypad Trained&lt;/b&gt; once you have successfully completed step 2.&lt;br /&gt;&lt;b&gt;Note:&lt;/b&gt; Press &lt;b&gt;Train Later&lt;/b&gt; if you want to skip initializing the Keypad module and set up the door station options later on.</source>
        <translation>&lt;b&gt;Das Einrichten des Keypad-Moduls umfasst folgende Schritte:&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Nehmen Sie das Handbuch, die &lt;b&gt;Admin-Karte&lt;/b&gt; und alle weiteren &lt;b&gt;RFID-Transponder&lt;/b&gt; (z. B. Benutzerkarten), die Sie mit diesem Keypad-Modul verwenden möchten.&lt;br /&gt;2. Gehen Sie zum Keypad-Modul, setzen Sie die &lt;b&gt;Super-PIN&lt;/b&gt;, lernen Sie die &lt;b&gt;Admin-Karte&lt;/b&gt; und alle weiteren &lt;b&gt;RFID-Transponder&lt;/b&gt; wie im Handbuch beschrieben ein.&lt;br /&gt;3. Kehren Sie zu diesem Dialog zurück und klicken Sie auf &lt;b&gt;Keypad eingelernt&lt;/b&gt;, sobald Sie Schritt 2 erfolgreich abgeschlossen haben.&lt;br /&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Klicken Sie auf &lt;b&gt;Später einlernen&lt;/b&gt;, wenn Sie das Einrichten des Keypad-Moduls überspringen und die Türstationsoptionen später einstellen möchten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initializing the Chimlet module involves the following steps:&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Take the manual, the temporary keys, the bell button set and the &lt;b&gt;Admin Card&lt;/b&gt; you would like to use with this Chimlet module.&lt;br /&gt;2. Go to the Chimlet module, insert the temporary keys, set the &lt;b&gt;Super PIN&lt;/b&gt;, set the bell button layout, insert the &lt;b&gt;bell buttons&lt;/b&gt; and train the &lt;b&gt;Admin Card&lt;/b&gt; as outlined in the manual.&lt;br /&gt;3. Go back to this dialog and press &lt;b&gt;Chimlet Trained&lt;/b&gt; once you have successfully completed step 2.&lt;br /&gt;&lt;b&gt;Note:&lt;/b&gt; Press &lt;b&gt;Train Later&lt;/b&gt; if you want to skip initializing the Chimlet module and set up the door station options later on.</source>
        <translation>&lt;b&gt;Das Einrichten des Chimlet-Moduls umfasst folgende Schritte:&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Nehmen Sie das Handbuch, die temporären Schlüssel, den Klingeltastensatz und die &lt;b&gt;Admin-Karte&lt;/b&gt;, die Sie mit diesem Chimlet-Modul verwenden möchten.&lt;br /&gt;2. Gehen Sie zum Chimlet-Modul, stecken Sie die temporären Schlüssel ein, setzen Sie die &lt;b&gt;Super-PIN&lt;/b&gt;, legen Sie die Anordnung der Klingeltasten fest, setzen Sie die &lt;b&gt;Klingeltasten&lt;/b&gt; ein und lernen Sie die &lt;b&gt;Admin-Karte&lt;/b&gt; wie im Handbuch beschrieben ein.&lt;br /&gt;3. Kehren Sie zu diesem Dialog zurück und klicken Sie auf &lt;b&gt;Chimlet eingelernt&lt;/b&gt;, sobald Sie Schritt 2 erfolgreich abgeschlossen haben.&lt;br /&gt;&lt;b&gt;Hinweis:&lt;/b&gt; Klicken Sie auf &lt;b&gt;Später einlernen&lt;/b&gt;, wenn Sie das Einrichten des Chimlet-Moduls überspringen und die Türstationsoptionen später einstellen möchten.</translation>
    </message>
    <message>
        <source>Did you successfully initialize the Keypad module?</source>
        <translation>Haben Sie das Keypad-Modul erfolgreich eingerichtet?</translation>
    </message>
    <message>
        <source>Did you successfully initialize the Chimlet module?</source>
        <translation>Haben Sie das Chimlet-Modul erfolgreich eingerichtet?</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Keypad</translation>
    </message>
    <message>
        <source>Chimlet</source>
        <translation>Chimlet</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Train Later&lt;/b&gt; if you want to skip initializing the Keypad module and set up the door station options later on.</source>
        <translation>Klicken Sie auf &lt;b&gt;Später einlernen&lt;/b&gt;, wenn Sie das Einrichten des Keypad-Moduls überspringen und die Türstationsoptionen später einstellen möchten.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Train Later&lt;/b&gt; if you want to skip initializing the Chimlet module and set up the door station options later on.</source>
        <translation>Klicken Sie auf &lt;b&gt;Später einlernen&lt;/b&gt;, wenn Sie das Einrichten des Chimlet-Moduls überspringen und die Türstationsoptionen später einstellen möchten.</translation>
    </message>
    <message>
        <source>The configuration of the door station &lt;b&gt;%1&lt;/b&gt; could not be read!&lt;br&gt;Please check your network configuration and start the automatic configuration again.</source>
        <translation>Die Konfiguration der Türstation &lt;b&gt;%1&lt;/b&gt; konnte nicht gelesen werden!&lt;br&gt;Bitte prüfen Sie Ihre Netzwerkkonfiguration und starten Sie die automatische Konfiguration erneut.</translation>
    </message>
    <message>
        <source>The automatic configuration by the master camera &lt;b&gt;%1&lt;/b&gt; has failed. Please check your network configuration and start it again.</source>
        <translation>Die automatische Konfiguration durch die Masterkamera &lt;b&gt;%1&lt;/b&gt; ist fehlgeschlagen. Bitte prüfen Sie Ihre Netzwerkkonfiguration und starten Sie sie erneut.</translation>
    </message>
    <message>
        <source>The automatic configuration was cancelled before it finished.</source>
        <translation>Die automatische Konfiguration wurde abgebrochen, bevor sie fertig war.</translation>
    </message>
    <message>
        <source>The automatic configuration has succeeded: the master camera &lt;b&gt;%1&lt;/b&gt; has configured itself and the remote stations (e.g. IP phones) of your local network.</source>
        <translation>Die automatische Konfiguration war erfolgreich: Die Masterkamera &lt;b&gt;%1&lt;/b&gt; hat sich selbst und die Gegenstellen (z. B. IP-Telefone) Ihres lokalen Netzes konfiguriert.</translation>
    </message>
    <message>
        <source>The automatic configuration has succeeded: the master camera &lt;b&gt;%1&lt;/b&gt; has configured itself, the remote stations (e.g. IP phones) of your local network and these door stations: %2.</source>
        <translation>Die automatische Konfiguration war erfolgreich: Die Masterkamera &lt;b&gt;%1&lt;/b&gt; hat sich selbst, die Gegenstellen (z. B. IP-Telefone) Ihres lokalen Netzes und diese Türstationen konfiguriert: %2.</translation>
    </message>
    <message>
        <source>The automatic configuration has run, but the configuration of the door station &lt;b&gt;%1&lt;/b&gt; could not be read. Please start the automatic configuration again.</source>
        <translation>Die automatische Konfiguration ist gelaufen, aber die Konfiguration der Türstation &lt;b&gt;%1&lt;/b&gt; konnte nicht gelesen werden. Bitte starten Sie die automatische Konfiguration erneut.</translation>
    </message>
</context>
<context>
    <name>TqBandwidthPage</name>
    <message>
        <source>Configure Access Mode</source>
        <translation>Zugriffsart einstellen</translation>
    </message>
    <message>
        <source>Control Mode and Bandwidth affect how your cameras will be accessed.</source>
        <translation>Steuerungsmodus und Bandbreite bestimmen, wie auf Ihre Kameras zugegriffen wird.</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bandbreite:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full Control&lt;/b&gt;: Configuration is not restricted.&lt;br&gt;&lt;b&gt;Image Mode&lt;/b&gt;: Configuration is restricted to image settings and PTZ.&lt;br&gt;&lt;b&gt;Viewer Mode&lt;/b&gt;: Configuration is not allowed.</source>
        <translation>&lt;b&gt;Volle Kontrolle&lt;/b&gt;: Die Konfiguration ist nicht eingeschränkt.&lt;br&gt;&lt;b&gt;Bildmodus&lt;/b&gt;: Die Konfiguration ist auf Bildeinstellungen und PTZ beschränkt.&lt;br&gt;&lt;b&gt;Betrachtermodus&lt;/b&gt;: Konfiguration ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet&lt;br&gt;&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>&lt;b&gt;Langsam entfernt:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Schnell entfernt:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Langsam lokal:&lt;/b&gt; WLAN, Ethernet&lt;br&gt;&lt;b&gt;Schnell lokal:&lt;/b&gt; Fast Ethernet, Gigabit-Ethernet</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Control Mode&lt;/b&gt;, you can protect your camera from unwanted configuration changes.&lt;br&gt;&lt;b&gt;Full Control&lt;/b&gt;: Configuration is not restricted.&lt;br&gt;&lt;b&gt;Image Mode&lt;/b&gt;: Configuration is restricted to image settings and PTZ.&lt;br&gt;&lt;b&gt;Viewer Mode&lt;/b&gt;: Configuration is not allowed.</source>
        <translation>Mit der Wahl eines &lt;b&gt;Steuerungsmodus&lt;/b&gt; schützen Sie Ihre Kamera vor unerwünschten Konfigurationsänderungen.&lt;br&gt;&lt;b&gt;Volle Kontrolle&lt;/b&gt;: Die Konfiguration ist nicht eingeschränkt.&lt;br&gt;&lt;b&gt;Bildmodus&lt;/b&gt;: Die Konfiguration ist auf Bildeinstellungen und PTZ beschränkt.&lt;br&gt;&lt;b&gt;Betrachtermodus&lt;/b&gt;: Konfiguration ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>Full Control</source>
        <translation>Volle Kontrolle</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Viewer Mode</source>
        <translation>Betrachtermodus</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Bandwidth&lt;/b&gt;, you can adjust image retrieval to the bandwidth of the connection used for accessing the cameras.&lt;br&gt;&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet&lt;br&gt;&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>Mit der Wahl einer &lt;b&gt;Bandbreite&lt;/b&gt; passen Sie den Bildabruf an die Bandbreite der Verbindung an, über die Sie auf die Kameras zugreifen.&lt;br&gt;&lt;b&gt;Langsam entfernt:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Schnell entfernt:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Langsam lokal:&lt;/b&gt; WLAN, Ethernet&lt;br&gt;&lt;b&gt;Schnell lokal:&lt;/b&gt; Fast Ethernet, Gigabit-Ethernet</translation>
    </message>
    <message>
        <source>Slow Remote (Modem, ISDN, GPRS/2G, EDGE)</source>
        <translation>Langsam entfernt (Modem, ISDN, GPRS/2G, EDGE)</translation>
    </message>
    <message>
        <source>Fast Remote (DSL, UMTS/3G)</source>
        <translation>Schnell entfernt (DSL, UMTS/3G)</translation>
    </message>
    <message>
        <source>Slow Local (WLAN/WiFi, Ethernet)</source>
        <translation>Langsam lokal (WLAN, Ethernet)</translation>
    </message>
    <message>
        <source>Fast Local (Fast Ethernet, Gigabit Ethernet)</source>
        <translation>Schnell lokal (Fast Ethernet, Gigabit-Ethernet)</translation>
    </message>
    <message>
        <source>Please select a &lt;b&gt;Control Mode&lt;/b&gt; to protect your cameras from unwanted configuration changes.</source>
        <translation>Bitte wählen Sie einen &lt;b&gt;Steuerungsmodus&lt;/b&gt;, um Ihre Kameras vor unerwünschten Konfigurationsänderungen zu schützen.</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Steuerungsmodus:</translation>
    </message>
    <message>
        <source>Please also select a &lt;b&gt;Bandwidth&lt;/b&gt; to adjust image retrieval to the bandwidth of the connection used for accessing the cameras.</source>
        <translation>Bitte wählen Sie außerdem eine &lt;b&gt;Bandbreite&lt;/b&gt;, um den Bildabruf an die Bandbreite der Verbindung anzupassen, über die Sie auf die Kameras zugreifen.</translation>
    </message>
</context>
<context>
    <name>TqBehaviourPage</name>
    <message>
        <source>Alarm Notification</source>
        <translation>Alarmbenachrichtigung</translation>
    </message>
    <message>
        <source>Automatically show alerting camera in main view</source>
        <translation>Alarmierende Kamera automatisch in der Hauptansicht zeigen</translation>
    </message>
    <message>
        <source>Restore application if minimized</source>
        <translation>Programm wiederherstellen, wenn minimiert</translation>
    </message>
    <message>
        <source>Show red flash on alarm</source>
        <translation>Bei Alarm rot aufblinken</translation>
    </message>
    <message>
        <source>Play sound on alarm:</source>
        <translation>Ton bei Alarm abspielen:</translation>
    </message>
    <message>
        <source>Automatically acknowledge alarms after:</source>
        <translation>Alarme automatisch quittieren nach:</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Doorbell Notification</source>
        <translation>Klingelbenachrichtigung</translation>
    </message>
    <message>
        <source>Automatically show ringing camera in main view</source>
        <translation>Klingelnde Kamera automatisch in der Hauptansicht zeigen</translation>
    </message>
    <message>
        <source>Show red chime on doorbell</source>
        <translation>Beim Klingeln rote Glocke zeigen</translation>
    </message>
    <message>
        <source>Play sound on doorbell:</source>
        <translation>Ton beim Klingeln abspielen:</translation>
    </message>
    <message>
        <source>Camera Sequencer</source>
        <translation>Kamerasequenzer</translation>
    </message>
    <message>
        <source>Switch to next camera after:</source>
        <translation>Zur nächsten Kamera wechseln nach:</translation>
    </message>
    <message>
        <source>secs.</source>
        <translation>Sek.</translation>
    </message>
</context>
<context>
    <name>TqBellActiveWidget</name>
    <message>
        <source>&lt;b&gt;Camera Doorbell:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kamera-Klingel:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Doorbell %1:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Klingel %1:&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Call the following remote stations:</source>
        <translation>Folgende Gegenstellen anrufen:</translation>
    </message>
</context>
<context>
    <name>TqBellRuleWidget</name>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>for</source>
        <translation>für</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>simultaneously</source>
        <translation>gleichzeitig</translation>
    </message>
    <message>
        <source>after</source>
        <translation>nach</translation>
    </message>
    <message>
        <source>Please select a remote station to be called.</source>
        <translation>Bitte wählen Sie eine Gegenstelle, die angerufen werden soll.</translation>
    </message>
    <message>
        <source>Click to add a new remote station to be called.</source>
        <translation>Klicken Sie hier, um eine weitere anzurufende Gegenstelle hinzuzufügen.</translation>
    </message>
    <message>
        <source>Click to remove this remote station to be called.</source>
        <translation>Klicken Sie hier, um diese anzurufende Gegenstelle zu entfernen.</translation>
    </message>
    <message>
        <source>If you set up more than one remote station to be called,&lt;br&gt;please select if they should be called&lt;br&gt;&lt;b&gt;simultaneously&lt;/b&gt; or &lt;b&gt;after&lt;/b&gt; the specified delay.</source>
        <translation>Wenn Sie mehr als eine anzurufende Gegenstelle einrichten,&lt;br&gt;wählen Sie bitte, ob sie&lt;br&gt;&lt;b&gt;gleichzeitig&lt;/b&gt; oder &lt;b&gt;nach&lt;/b&gt; der angegebenen Verzögerung angerufen werden sollen.</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>Bitte geben Sie eine gültige IP-Adresse ein!</translation>
    </message>
    <message>
        <source>Add Remote Station...</source>
        <translation>Gegenstelle hinzufügen...</translation>
    </message>
    <message>
        <source>Delete Remote Station</source>
        <translation>Gegenstelle löschen</translation>
    </message>
    <message>
        <source>Edit Remote Station...</source>
        <translation>Gegenstelle bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Remote Stations...</source>
        <translation>Gegenstellen bearbeiten...</translation>
    </message>
    <message>
        <source>Search Door Station Devices...</source>
        <translation>Türstationsgeräte suchen...</translation>
    </message>
</context>
<context>
    <name>TqConclusionPage</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>You are now ready to use %1 for monitoring and configuring the following Velmora IP cameras:</source>
        <translation>Sie können %1 jetzt zum Überwachen und Konfigurieren der folgenden Velmora-IP-Kameras verwenden:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Chimlet</source>
        <translation>Chimlet</translation>
    </message>
    <message>
        <source>Door Opener</source>
        <translation>Türöffner</translation>
    </message>
    <message>
        <source>Info Module</source>
        <translation>Infomodul</translation>
    </message>
    <message>
        <source>TQ-232-IO-Box</source>
        <translation>TQ-232-IO-Box</translation>
    </message>
    <message>
        <source>TQ-GPS-Box</source>
        <translation>TQ-GPS-Box</translation>
    </message>
    <message>
        <source>TqBus Modules:</source>
        <translation>TqBus-Module:</translation>
    </message>
    <message>
        <source>Keypad:</source>
        <translation>Tastatur:</translation>
    </message>
    <message>
        <source>Successfully trained!</source>
        <translation>Erfolgreich angelernt!</translation>
    </message>
    <message>
        <source>Not yet trained!</source>
        <translation>Noch nicht angelernt!</translation>
    </message>
</context>
<context>
    <name>TqConfigDialog</name>
    <message>
        <source>Camera Configuration</source>
        <translation>Kamerakonfiguration</translation>
    </message>
    <message>
        <source>Cameras in use:</source>
        <translation>Verwendete Kameras:</translation>
    </message>
</context>
<context>
    <name>TqConnectionsPage</name>
    <message>
        <source>Environment:</source>
        <translation>Umgebung:</translation>
    </message>
    <message>
        <source>Bandwidth Management</source>
        <translation>Bandbreitenverwaltung</translation>
    </message>
    <message>
        <source>Network bandwidth:</source>
        <translation>Netzwerkbandbreite:</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Bandwidth&lt;/b&gt;, you can adjust image retrieval to the bandwidth of the connection used for accessing the cameras.&lt;br&gt;
&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;
&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;
&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet&lt;br&gt;
&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>Mit der Wahl der &lt;b&gt;Bandbreite&lt;/b&gt; passen Sie den Bildabruf an die Bandbreite der Verbindung an, über die Sie auf die Kameras zugreifen.&lt;br&gt;
&lt;b&gt;Langsam entfernt:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;
&lt;b&gt;Schnell entfernt:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;
&lt;b&gt;Langsam lokal:&lt;/b&gt; WLAN, Ethernet&lt;br&gt;
&lt;b&gt;Schnell lokal:&lt;/b&gt; Fast Ethernet, Gigabit-Ethernet</translation>
    </message>
    <message>
        <source>Slow Remote (Modem, ISDN, GPRS/2G, EDGE)</source>
        <translation>Langsam entfernt (Modem, ISDN, GPRS/2G, EDGE)</translation>
    </message>
    <message>
        <source>Fast Remote (DSL, UMTS/3G)</source>
        <translation>Schnell entfernt (DSL, UMTS/3G)</translation>
    </message>
    <message>
        <source>Slow Local (WLAN/WiFi, Ethernet)</source>
        <translation>Langsam lokal (WLAN, Ethernet)</translation>
    </message>
    <message>
        <source>Fast Local (Fast Ethernet, Gigabit Ethernet)</source>
        <translation>Schnell lokal (Fast Ethernet, Gigabit-Ethernet)</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <translation>Netzwerk-Cache</translation>
    </message>
    <message>
        <source>Cache size</source>
        <translation>Cache-Größe</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Edit Environments...</source>
        <translation>Umgebungen bearbeiten...</translation>
    </message>
    <message>
        <source>The proxy server is switched on without a valid address. Please enter the name or the IP address of the proxy server, or switch the proxy off.</source>
        <translation>Der Proxyserver ist ohne gültige Adresse eingeschaltet. Bitte geben Sie den Namen oder die IP-Adresse des Proxyservers ein oder schalten Sie den Proxy aus.</translation>
    </message>
</context>
<context>
    <name>TqCustomizeToolBar</name>
    <message>
        <source>Customize Toolbar...</source>
        <translation>Symbolleiste anpassen...</translation>
    </message>
    <message>
        <source>Drag your favorite items into the toolbar...</source>
        <translation>Ziehen Sie Ihre bevorzugten Elemente in die Symbolleiste ...</translation>
    </message>
    <message>
        <source>... or drag the default set for the user level</source>
        <translation>... oder ziehen Sie die Standardauswahl der Benutzerstufe</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Einsteiger</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Fortgeschritten</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>into the toolbar.</source>
        <translation>in die Symbolleiste.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Nur Symbole</translation>
    </message>
    <message>
        <source>Icons &amp; Text</source>
        <translation>Symbole &amp; Text</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Use small size</source>
        <translation>Kleine Symbole verwenden</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TqDoorBellPage</name>
    <message>
        <source>Define Bells</source>
        <translation>Klingeln festlegen</translation>
    </message>
    <message>
        <source>Define Bells: %1</source>
        <translation>Klingeln festlegen: %1</translation>
    </message>
    <message>
        <source>The following door station camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Die folgenden Türstationskameras konnten nicht konfiguriert werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The door station settings could not be configured!&lt;br&gt;Please try again.</source>
        <translation>Die Einstellungen der Türstation konnten nicht übernommen werden!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TqDoorBellWidget</name>
    <message>
        <source>When ringing:</source>
        <translation>Beim Klingeln:</translation>
    </message>
    <message>
        <source>execute the following profile:</source>
        <translation>folgendes Profil ausführen:</translation>
    </message>
    <message>
        <source>Select one or more of these remote station types when the doorbell buttons get pressed:&lt;br&gt;- &lt;b&gt;Orvane&lt;/b&gt; shows a bell icon and can play a sound.&lt;br&gt;- An &lt;b&gt;IP phone&lt;/b&gt; is called by the &lt;b&gt;camera&lt;/b&gt;.&lt;br&gt;- A &lt;b&gt;VoIP&lt;/b&gt; hardware or software &lt;b&gt;phone&lt;/b&gt; is called by the &lt;b&gt;camera&lt;/b&gt;.</source>
        <translation>Wählen Sie eine oder mehrere dieser Arten von Gegenstellen für das Drücken der Klingeltasten:&lt;br&gt;- &lt;b&gt;Orvane&lt;/b&gt; zeigt ein Klingelsymbol und kann einen Ton abspielen.&lt;br&gt;- Ein &lt;b&gt;IP-Telefon&lt;/b&gt; wird von der &lt;b&gt;Kamera&lt;/b&gt; angerufen.&lt;br&gt;- Ein &lt;b&gt;VoIP&lt;/b&gt;-Hardware- oder -Software-&lt;b&gt;Telefon&lt;/b&gt; wird von der &lt;b&gt;Kamera&lt;/b&gt; angerufen.</translation>
    </message>
    <message>
        <source>Rename Bell...</source>
        <translation>Klingel umbenennen...</translation>
    </message>
    <message>
        <source>&lt;No profile available&gt;</source>
        <translation>&lt;Kein Profil vorhanden&gt;</translation>
    </message>
    <message>
        <source>Rename Bell Profile...</source>
        <translation>Klingelprofil umbenennen...</translation>
    </message>
    <message>
        <source>Add Bell Profile...</source>
        <translation>Klingelprofil hinzufügen...</translation>
    </message>
    <message>
        <source>Delete Bell Profile...</source>
        <translation>Klingelprofil löschen...</translation>
    </message>
    <message>
        <source>Rename Bell</source>
        <translation>Klingel umbenennen</translation>
    </message>
    <message>
        <source>Please enter a new name for:</source>
        <translation>Bitte geben Sie einen neuen Namen ein für:</translation>
    </message>
    <message>
        <source>Rename Bell Profile</source>
        <translation>Klingelprofil umbenennen</translation>
    </message>
    <message>
        <source>Please enter a new name for the profile:</source>
        <translation>Bitte geben Sie einen neuen Namen für das Profil ein:</translation>
    </message>
    <message>
        <source>Add Bell Profile</source>
        <translation>Klingelprofil hinzufügen</translation>
    </message>
    <message>
        <source>Please enter a name for the new bell profile:</source>
        <translation>Bitte geben Sie einen Namen für das neue Klingelprofil ein:</translation>
    </message>
    <message>
        <source>&lt;New Profile&gt;</source>
        <translation>&lt;Neues Profil&gt;</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected bell profile?</source>
        <translation>Möchten Sie das gewählte Klingelprofil wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Bell Profile</source>
        <translation>Klingelprofil löschen</translation>
    </message>
    <message>
        <source>The automatic configuration of the selected devices failed!&lt;br&gt;Please check your network configuration and try again.</source>
        <translation>Die automatische Konfiguration der gewählten Geräte ist fehlgeschlagen!&lt;br&gt;Bitte prüfen Sie Ihre Netzwerkkonfiguration und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TqExportProfileWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>Lines to export:</source>
        <translation>Zu exportierende Linien:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Export content:</source>
        <translation>Exportinhalt:</translation>
    </message>
    <message>
        <source>Export range:</source>
        <translation>Exportzeitraum:</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>Export format:</source>
        <translation>Exportformat:</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
</context>
<context>
    <name>TqGeneralPage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Select the desired language. Some changes can only be applied after restarting the application.</source>
        <translation>Wählen Sie die gewünschte Sprache. Manche Änderungen werden erst nach einem Neustart des Programms wirksam.</translation>
    </message>
    <message>
        <source>Check to activate automatic authentication.&lt;br&gt;If unchecked, you will be asked to authenticate yourself at every application start.</source>
        <translation>Aktivieren Sie diese Option für die automatische Anmeldung.&lt;br&gt;Ist sie deaktiviert, werden Sie bei jedem Programmstart zur Anmeldung aufgefordert.</translation>
    </message>
    <message>
        <source>Automatic Authentication</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Select the user level to use when authenticating automatically</source>
        <translation>Wählen Sie die Benutzerstufe für die automatische Anmeldung</translation>
    </message>
    <message>
        <source>Authenticate automatically as:</source>
        <translation>Automatisch anmelden als:</translation>
    </message>
    <message>
        <source>Select a folder for storing all snapshot image files</source>
        <translation>Wählen Sie einen Ordner für alle Schnappschüsse</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Schnappschüsse</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Hardwarebeschleunigung</translation>
    </message>
    <message>
        <source>Deactivate the hardware acceleration if you observe display problems of camera images.</source>
        <translation>Deaktivieren Sie die Hardwarebeschleunigung, wenn Kamerabilder fehlerhaft angezeigt werden.</translation>
    </message>
    <message>
        <source>Activation status of hardware acceleration (i.e. OpenGL)</source>
        <translation>Status der Hardwarebeschleunigung (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>Hidden Messages</source>
        <translation>Ausgeblendete Meldungen</translation>
    </message>
    <message>
        <source>All &quot;Don&apos;t ask me again&quot; message boxes will be shown again.</source>
        <translation>Alle mit „Nicht mehr fragen“ ausgeblendeten Meldungen werden wieder angezeigt.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Please select a valid snapshot directory!</source>
        <translation>Bitte wählen Sie einen gültigen Ordner für Schnappschüsse.</translation>
    </message>
    <message>
        <source>Select Snapshot Directory</source>
        <translation>Ordner für Schnappschüsse wählen</translation>
    </message>
    <message>
        <source>All message boxes that were disabled by checking the &quot;Don&apos;t ask me again&quot; option are now visible again.</source>
        <translation>Alle Meldungen, die mit der Option „Nicht mehr fragen“ ausgeblendet wurden, werden jetzt wieder angezeigt.</translation>
    </message>
</context>
<context>
    <name>TqHardwarePage</name>
    <message>
        <source>Specify Door Station Equipment</source>
        <translation>Ausstattung der Türstation angeben</translation>
    </message>
    <message>
        <source>Specify Door Station Equipment: %1</source>
        <translation>Ausstattung der Türstation angeben: %1</translation>
    </message>
    <message>
        <source>Select the number of additional doorbell modules attached to the door station:</source>
        <translation>Wählen Sie die Anzahl der an die Türstation angeschlossenen zusätzlichen Klingelmodule:</translation>
    </message>
    <message>
        <source>Door position sensor</source>
        <translation>Türkontakt</translation>
    </message>
    <message>
        <source>Lock position sensor</source>
        <translation>Riegelkontakt</translation>
    </message>
    <message>
        <source>No additional doorbell</source>
        <translation>Keine zusätzliche Klingel</translation>
    </message>
    <message>
        <source>1 doorbell</source>
        <translation>1 Klingel</translation>
    </message>
    <message>
        <source>%1 doorbells</source>
        <translation>%1 Klingeln</translation>
    </message>
    <message>
        <source>Position sensors connected to your door station:</source>
        <translation>An Ihre Türstation angeschlossene Positionssensoren:</translation>
    </message>
    <message>
        <source>Retrieving Configuration...</source>
        <translation>Konfiguration wird gelesen...</translation>
    </message>
    <message>
        <source>The following door station camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Die folgenden Türstationskameras konnten nicht konfiguriert werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Trotzdem fortfahren?</translation>
    </message>
</context>
<context>
    <name>TqHeatmapProfileWidget</name>
    <message>
        <source>Form</source>
        <translation>Formular</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Profilname:</translation>
    </message>
    <message>
        <source>Export range:</source>
        <translation>Exportzeitraum:</translation>
    </message>
    <message>
        <source>Current day</source>
        <translation>Aktueller Tag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Value range:</source>
        <translation>Wertebereich:</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparenz:</translation>
    </message>
    <message>
        <source>Show legend:</source>
        <translation>Legende anzeigen:</translation>
    </message>
</context>
<context>
    <name>TqHelpProvider</name>
    <message>
        <source>Manual</source>
        <comment>This is the handbook!</comment>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Please obtain your copy of the manual from %1 and place it into %2.</source>
        <translation>Bitte laden Sie das Handbuch von %1 herunter und legen Sie es in %2 ab.</translation>
    </message>
    <message>
        <source>Manual not found</source>
        <translation>Handbuch nicht gefunden</translation>
    </message>
    <message>
        <source>No program to show PDF files was found, so the manual cannot be shown:
%1

Please install a PDF viewer.</source>
        <translation>Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden, daher kann das Handbuch nicht angezeigt werden:
%1

Bitte installieren Sie einen PDF-Betrachter.</translation>
    </message>
    <message>
        <source>Manual cannot be shown</source>
        <translation>Handbuch kann nicht angezeigt werden</translation>
    </message>
</context>
<context>
    <name>TqInstallationPage</name>
    <message>
        <source>Setup Camera Installation</source>
        <translation>Kameramontage einrichten</translation>
    </message>
    <message>
        <source>Setup Camera Installation: %1</source>
        <translation>Kameramontage einrichten: %1</translation>
    </message>
    <message>
        <source>Select left window.</source>
        <translation>Linkes Fenster wählen.</translation>
    </message>
    <message>
        <source>Select both windows.</source>
        <translation>Beide Fenster wählen.</translation>
    </message>
    <message>
        <source>Select right window.</source>
        <translation>Rechtes Fenster wählen.</translation>
    </message>
    <message>
        <source>Move both windows up.</source>
        <translation>Beide Fenster nach oben verschieben.</translation>
    </message>
    <message>
        <source>Move left window up.</source>
        <translation>Linkes Fenster nach oben verschieben.</translation>
    </message>
    <message>
        <source>Move right window up.</source>
        <translation>Rechtes Fenster nach oben verschieben.</translation>
    </message>
    <message>
        <source>Move both windows down.</source>
        <translation>Beide Fenster nach unten verschieben.</translation>
    </message>
    <message>
        <source>Move left window down.</source>
        <translation>Linkes Fenster nach unten verschieben.</translation>
    </message>
    <message>
        <source>Move right window down.</source>
        <translation>Rechtes Fenster nach unten verschieben.</translation>
    </message>
    <message>
        <source>Center both windows.</source>
        <translation>Beide Fenster zentrieren.</translation>
    </message>
    <message>
        <source>Center left window.</source>
        <translation>Linkes Fenster zentrieren.</translation>
    </message>
    <message>
        <source>Center right window.</source>
        <translation>Rechtes Fenster zentrieren.</translation>
    </message>
    <message>
        <source>Move both windows horizontally apart.</source>
        <translation>Beide Fenster waagerecht auseinander schieben.</translation>
    </message>
    <message>
        <source>Move left window to the left.</source>
        <translation>Linkes Fenster nach links verschieben.</translation>
    </message>
    <message>
        <source>Move right window to the left.</source>
        <translation>Rechtes Fenster nach links verschieben.</translation>
    </message>
    <message>
        <source>Move both windows horizontally together.</source>
        <translation>Beide Fenster waagerecht zusammen schieben.</translation>
    </message>
    <message>
        <source>Move left window to the right.</source>
        <translation>Linkes Fenster nach rechts verschieben.</translation>
    </message>
    <message>
        <source>Move right window to the right.</source>
        <translation>Rechtes Fenster nach rechts verschieben.</translation>
    </message>
    <message>
        <source>Zoom in both windows.</source>
        <translation>Beide Fenster vergrößern.</translation>
    </message>
    <message>
        <source>Zoom in left window.</source>
        <translation>Linkes Fenster vergrößern.</translation>
    </message>
    <message>
        <source>Zoom in right window.</source>
        <translation>Rechtes Fenster vergrößern.</translation>
    </message>
    <message>
        <source>Set both windows to 1x Zoom.</source>
        <translation>Beide Fenster auf 1-fachen Zoom setzen.</translation>
    </message>
    <message>
        <source>Set left window to 1x Zoom.</source>
        <translation>Linkes Fenster auf 1-fachen Zoom setzen.</translation>
    </message>
    <message>
        <source>Set right window to 1x Zoom.</source>
        <translation>Rechtes Fenster auf 1-fachen Zoom setzen.</translation>
    </message>
    <message>
        <source>Zoom out both windows.</source>
        <translation>Beide Fenster verkleinern.</translation>
    </message>
    <message>
        <source>Zoom out left window.</source>
        <translation>Linkes Fenster verkleinern.</translation>
    </message>
    <message>
        <source>Zoom out right window.</source>
        <translation>Rechtes Fenster verkleinern.</translation>
    </message>
    <message>
        <source>Rotate both windows to the left.</source>
        <translation>Beide Fenster nach links drehen.</translation>
    </message>
    <message>
        <source>Rotate left window to the left.</source>
        <translation>Linkes Fenster nach links drehen.</translation>
    </message>
    <message>
        <source>Rotate right window to the left.</source>
        <translation>Rechtes Fenster nach links drehen.</translation>
    </message>
    <message>
        <source>Reset rotation of both windows.</source>
        <translation>Drehung beider Fenster zurücksetzen.</translation>
    </message>
    <message>
        <source>Reset rotation of left window.</source>
        <translation>Drehung des linken Fensters zurücksetzen.</translation>
    </message>
    <message>
        <source>Reset rotation of right window.</source>
        <translation>Drehung des rechten Fensters zurücksetzen.</translation>
    </message>
    <message>
        <source>Rotate both windows to the right.</source>
        <translation>Beide Fenster nach rechts drehen.</translation>
    </message>
    <message>
        <source>Rotate left window to the right.</source>
        <translation>Linkes Fenster nach rechts drehen.</translation>
    </message>
    <message>
        <source>Rotate right window to the right.</source>
        <translation>Rechtes Fenster nach rechts drehen.</translation>
    </message>
    <message>
        <source>North Orientation</source>
        <translation>Nordausrichtung</translation>
    </message>
    <message>
        <source>Click icons to rotate image left or right!</source>
        <translation>Klicken Sie auf die Symbole, um das Bild nach links oder rechts zu drehen!</translation>
    </message>
    <message>
        <source>Panorama Correction</source>
        <translation>Panoramakorrektur</translation>
    </message>
    <message>
        <source>Click icons to adjust the Panorama view!</source>
        <translation>Klicken Sie auf die Symbole, um die Panoramaansicht anzupassen!</translation>
    </message>
    <message>
        <source>Mounting Correction</source>
        <translation>Montagekorrektur</translation>
    </message>
    <message>
        <source>Click icons to correct the mounting error!</source>
        <translation>Klicken Sie auf die Symbole, um den Montagefehler zu korrigieren!</translation>
    </message>
    <message>
        <source>Left lens</source>
        <translation>Linkes Objektiv</translation>
    </message>
    <message>
        <source>Right lens</source>
        <translation>Rechtes Objektiv</translation>
    </message>
    <message>
        <source>Depending on where the right lens of the camera has been mounted, select Wall, Ceiling, or Floor</source>
        <translation>Wählen Sie je nachdem, wo das rechte Objektiv der Kamera montiert ist, Wand, Decke oder Boden</translation>
    </message>
    <message>
        <source>Depending on where the left lens of the camera has been mounted, select Wall, Ceiling, or Floor</source>
        <translation>Wählen Sie je nachdem, wo das linke Objektiv der Kamera montiert ist, Wand, Decke oder Boden</translation>
    </message>
    <message>
        <source>Depending on where the camera has been mounted, select Wall, Ceiling, or Floor</source>
        <translation>Wählen Sie je nachdem, wo die Kamera montiert ist, Wand, Decke oder Boden</translation>
    </message>
    <message>
        <source>Mounting type:</source>
        <translation>Montageart:</translation>
    </message>
    <message>
        <source>&lt;Mounting type&gt;</source>
        <translation>&lt;Montageart&gt;</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <translation>Darstellungsmodus:</translation>
    </message>
    <message>
        <source>Wall (Vertical mounting)</source>
        <translation>Wand (senkrechte Montage)</translation>
    </message>
    <message>
        <source>Ceiling (Horizontal mounting)</source>
        <translation>Decke (waagerechte Montage)</translation>
    </message>
    <message>
        <source>Floor (Horizontal mounting)</source>
        <translation>Boden (waagerechte Montage)</translation>
    </message>
    <message>
        <source>Depending on the camera model, you can use this option to display various views of corrected (i.e. undistorted) images</source>
        <translation>Je nach Kameramodell können Sie hier verschiedene Ansichten korrigierter (d. h. entzerrter) Bilder anzeigen</translation>
    </message>
    <message>
        <source>Select the mounting types and the display modes.</source>
        <translation>Wählen Sie die Montagearten und die Darstellungsmodi.</translation>
    </message>
    <message>
        <source>Select the mounting type and the display mode.</source>
        <translation>Wählen Sie die Montageart und den Darstellungsmodus.</translation>
    </message>
    <message>
        <source>Select the mounting types and the display modes:</source>
        <translation>Wählen Sie die Montagearten und die Darstellungsmodi:</translation>
    </message>
    <message>
        <source>Select the mounting type and the display mode:</source>
        <translation>Wählen Sie die Montageart und den Darstellungsmodus:</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>You must select a mounting type for the right lens!</source>
        <translation>Sie müssen eine Montageart für das rechte Objektiv wählen!</translation>
    </message>
    <message>
        <source>You must select a mounting type for the left lens!</source>
        <translation>Sie müssen eine Montageart für das linke Objektiv wählen!</translation>
    </message>
    <message>
        <source>You must select a mounting type!</source>
        <translation>Sie müssen eine Montageart wählen!</translation>
    </message>
</context>
<context>
    <name>TqIntercomPage</name>
    <message>
        <source>Intercom Mode</source>
        <translation>Gegensprechmodus</translation>
    </message>
    <message>
        <source>Hands-free talking</source>
        <translation>Freisprechen</translation>
    </message>
    <message>
        <source>Microphone sensitivity and speaker volume are pre-adjusted to achieve best quality and cannot be modified.</source>
        <translation>Mikrofonempfindlichkeit und Lautsprecherlautstärke sind für beste Qualität voreingestellt und können nicht geändert werden.</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Headset</translation>
    </message>
    <message>
        <source>Microphone sensitivity and speaker volume can be modified to meet personal needs.</source>
        <translation>Mikrofonempfindlichkeit und Lautsprecherlautstärke können nach Ihren Wünschen eingestellt werden.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Eingeschränkt</translation>
    </message>
    <message>
        <source>Microphone sensitivity and speaker volume can be modified, but the audio channel will be muted during announcement via the camera speaker.</source>
        <translation>Mikrofonempfindlichkeit und Lautsprecherlautstärke können eingestellt werden, der Audiokanal wird aber während einer Durchsage über den Kameralautsprecher stummgeschaltet.</translation>
    </message>
</context>
<context>
    <name>TqLayoutPage</name>
    <message>
        <source>Camera Configuration</source>
        <translation>Kamerakonfiguration</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; is ready to capture the selected cameras!</source>
        <translation>Der %1-&lt;b&gt;Assistent&lt;/b&gt; ist bereit, die gewählten Kameras zu übernehmen!</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>The Velmora IP camera &quot;%1&quot; can be used as a door station.&lt;br&gt;Would you like to configure this camera as a door station?</source>
        <translation>Die Velmora-IP-Kamera „%1“ kann als Türstation verwendet werden.&lt;br&gt;Möchten Sie diese Kamera als Türstation einrichten?</translation>
    </message>
    <message>
        <source>Reconfiguration of the selected cameras failed!</source>
        <translation>Die Neukonfiguration der gewählten Kameras ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht konfiguriert werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; will now reconfigure the selected cameras...</source>
        <translation>Der %1-&lt;b&gt;Assistent&lt;/b&gt; konfiguriert jetzt die gewählten Kameras neu...</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; will now reboot the selected cameras...</source>
        <translation>Der %1-&lt;b&gt;Assistent&lt;/b&gt; startet jetzt die gewählten Kameras neu...</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; has now reconfigured the selected cameras!</source>
        <translation>Der %1-&lt;b&gt;Assistent&lt;/b&gt; hat die gewählten Kameras neu konfiguriert!</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be rebooted:&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht neu gestartet werden:&lt;br&gt;</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; has now reconfigured and rebooted the selected cameras!</source>
        <translation>Der %1-&lt;b&gt;Assistent&lt;/b&gt; hat die gewählten Kameras neu konfiguriert und neu gestartet!</translation>
    </message>
    <message>
        <source>Rebooting of the selected cameras failed!</source>
        <translation>Der Neustart der gewählten Kameras ist fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be accessed after rebooting the camera and waiting for a sufficient amount of time!&lt;br&gt;</source>
        <translation>Auf die folgenden Velmora-IP-Kameras konnte nach dem Neustart und ausreichender Wartezeit nicht zugegriffen werden!&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>TqLayoutWindow</name>
    <message>
        <source>Recording audio activated!</source>
        <translation>Tonaufzeichnung eingeschaltet!</translation>
    </message>
    <message>
        <source>Recording audio deactivated!</source>
        <translation>Tonaufzeichnung ausgeschaltet!</translation>
    </message>
    <message>
        <source>Recording full image!</source>
        <translation>Das ganze Bild wird aufgezeichnet!</translation>
    </message>
    <message>
        <source>Recording visible image!</source>
        <translation>Der sichtbare Bildausschnitt wird aufgezeichnet!</translation>
    </message>
</context>
<context>
    <name>TqMailBoxWidget</name>
    <message>
        <source>Play mailbox message:</source>
        <translation>Mailbox-Nachricht abspielen:</translation>
    </message>
    <message>
        <source>Record message</source>
        <translation>Nachricht aufnehmen</translation>
    </message>
    <message>
        <source>secs.</source>
        <translation>Sek.</translation>
    </message>
</context>
<context>
    <name>TqMainWindow</name>
    <message>
        <source>Video Sources…</source>
        <translation>Videoquellen…</translation>
    </message>
    <message>
        <source>Camera Update…</source>
        <translation>Kamera-Update…</translation>
    </message>
    <message>
        <source>Camera Configuration…</source>
        <translation>Kamerakonfiguration…</translation>
    </message>
    <message>
        <source>The layout has been modified.&lt;br&gt;Do you want to save your changes?</source>
        <translation>Das Layout wurde geändert.&lt;br&gt;Möchten Sie die Änderungen speichern?</translation>
    </message>
    <message>
        <source>Save Layout As...</source>
        <translation>Layout speichern unter...</translation>
    </message>
    <message>
        <source>TqHub Files (*.tlc)</source>
        <translation>TqHub-Dateien (*.tlc)</translation>
    </message>
    <message>
        <source>Sorry! Not yet implemented!</source>
        <translation>Diese Funktion ist leider noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; cannot be saved: the layouts file %2 is damaged at line %3, column %4. The file was left as it is.</source>
        <translation>Das Fenster „%1“ kann nicht gespeichert werden: Die Layout-Datei %2 ist in Zeile %3, Spalte %4 beschädigt. Die Datei wurde unverändert gelassen.</translation>
    </message>
    <message>
        <source>The user level %1 applies at the next start of Orvane. Until then this window stays as it is.</source>
        <translation>Die Benutzerstufe %1 gilt ab dem nächsten Start von Orvane. Bis dahin bleibt dieses Fenster, wie es ist.</translation>
    </message>
    <message>
        <source>The layout of the window &quot;%1&quot; could not be saved into %2: %3

Close the window without saving? Its changes are lost. Choose No to keep it open and save it again once the file can be written.</source>
        <translation>Das Layout des Fensters &quot;%1&quot; konnte nicht in %2 gespeichert werden: %3

Fenster ohne Speichern schließen? Seine Änderungen gehen verloren. Wählen Sie Nein, um es offen zu lassen und erneut zu speichern, sobald die Datei geschrieben werden kann.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; was not saved into %2: %3</source>
        <translation>Das Fenster &quot;%1&quot; wurde nicht in %2 gespeichert: %3</translation>
    </message>
    <message>
        <source>the file is damaged at line %1, column %2</source>
        <translation>die Datei ist in Zeile %1, Spalte %2 beschädigt</translation>
    </message>
</context>
<context>
    <name>TqNodeInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Camera model:</source>
        <translation>Kameramodell:</translation>
    </message>
    <message>
        <source>Displays the camera model</source>
        <translation>Zeigt das Kameramodell an</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Firmware-Version:</translation>
    </message>
    <message>
        <source>Displays the current firmware version of the Velmora camera</source>
        <translation>Zeigt die aktuelle Firmware-Version der Velmora-Kamera an</translation>
    </message>
    <message>
        <source>Factory IP:</source>
        <translation>Werks-IP:</translation>
    </message>
    <message>
        <source>The camera factory IP is the unique identifier of a Velmora camera</source>
        <translation>Die Werks-IP ist die eindeutige Kennung einer Velmora-Kamera</translation>
    </message>
    <message>
        <source>Image resolution:</source>
        <translation>Bildauflösung:</translation>
    </message>
    <message>
        <source>Displays the current image resolution in pixels</source>
        <translation>Zeigt die aktuelle Bildauflösung in Pixeln an</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Kontrollmodus:</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bandbreite:</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Displays the connection status of the Velmora camera</source>
        <translation>Zeigt den Verbindungsstatus der Velmora-Kamera an</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>This is the address that the camera is currently connected to</source>
        <translation>Die Adresse, über die die Kamera gerade verbunden ist</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Hostname:</translation>
    </message>
    <message>
        <source>This is the human-readable name of the camera</source>
        <translation>Der lesbare Name der Kamera</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Recording mode:</source>
        <translation>Aufzeichnungsmodus:</translation>
    </message>
    <message>
        <source>Record audio:</source>
        <translation>Ton aufzeichnen:</translation>
    </message>
    <message>
        <source>Recording target:</source>
        <translation>Aufzeichnungsziel:</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Benachrichtigungen</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Ton abspielen:</translation>
    </message>
    <message>
        <source>Voice call:</source>
        <translation>Sprachanruf:</translation>
    </message>
    <message>
        <source>Send e-mail:</source>
        <translation>E-Mail senden:</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continuous Recording</source>
        <translation>Daueraufzeichnung</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Ereignisaufzeichnung</translation>
    </message>
    <message>
        <source>Recording Off</source>
        <translation>Aufzeichnung aus</translation>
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
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>TqOperationMode</name>
    <message>
        <source>Operation Mode</source>
        <translation>Betriebsart</translation>
    </message>
    <message>
        <source>Switched Off Mode</source>
        <translation>Ausgeschaltet</translation>
    </message>
    <message>
        <source>Completely deactivate recording and messaging for all cameras.</source>
        <translation>Aufzeichnung und Benachrichtigung für alle Kameras vollständig ausschalten.</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Normalbetrieb</translation>
    </message>
    <message>
        <source>Activate recording and messaging based on the current settings.</source>
        <translation>Aufzeichnung und Benachrichtigung nach den aktuellen Einstellungen einschalten.</translation>
    </message>
    <message>
        <source>Alarm Planner Mode</source>
        <translation>Alarmplaner-Betrieb</translation>
    </message>
    <message>
        <source>Activate recording and messaging according to your Alarm Planner settings.</source>
        <translation>Aufzeichnung und Benachrichtigung nach den Einstellungen Ihres Alarmplaners einschalten.</translation>
    </message>
    <message>
        <source>Apply To All Cameras</source>
        <translation>Auf alle Kameras anwenden</translation>
    </message>
</context>
<context>
    <name>TqOptionsDialog</name>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LEDs</source>
        <translation>LEDs</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>VoIP</source>
        <translation>VoIP</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Ausstattung</translation>
    </message>
    <message>
        <source>Door Station Options</source>
        <translation>Türstationsoptionen</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Kameraoptionen</translation>
    </message>
    <message>
        <source>Activate Microphone</source>
        <translation>Mikrofon aktivieren</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Activate Speaker</source>
        <translation>Lautsprecher aktivieren</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Test Volume</source>
        <translation>Lautstärke testen</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Echounterdrückung</translation>
    </message>
    <message>
        <source>Audio Messages</source>
        <translation>Audionachrichten</translation>
    </message>
    <message>
        <source>Activate LEDs</source>
        <translation>LEDs aktivieren</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <translation>Verhalten:</translation>
    </message>
    <message>
        <source>Show recording state</source>
        <translation>Aufzeichnungsstatus anzeigen</translation>
    </message>
    <message>
        <source>Show camera access </source>
        <translation>Kamerazugriff anzeigen </translation>
    </message>
    <message>
        <source>Activate Illumination LEDs</source>
        <translation>Beleuchtungs-LEDs aktivieren</translation>
    </message>
    <message>
        <source>Automatic Brightness</source>
        <translation>Automatische Helligkeit</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Activate Light and Bell Button LEDs</source>
        <translation>LEDs von Licht- und Klingeltaste aktivieren</translation>
    </message>
    <message>
        <source>Router:</source>
        <translation>Router:</translation>
    </message>
    <message>
        <source>DNS server:</source>
        <translation>DNS-Server:</translation>
    </message>
    <message>
        <source>Please enter a DNS server address for address name resolution</source>
        <translation>Bitte geben Sie die Adresse eines DNS-Servers für die Namensauflösung ein</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sicherheit:</translation>
    </message>
    <message>
        <source>Use secure connections (SSL)</source>
        <translation>Sichere Verbindungen verwenden (SSL)</translation>
    </message>
    <message>
        <source>Synchronize date and time with time server (NTP)</source>
        <translation>Datum und Uhrzeit mit Zeitserver synchronisieren (NTP)</translation>
    </message>
    <message>
        <source>Time server:</source>
        <translation>Zeitserver:</translation>
    </message>
    <message>
        <source>Please select one of the predefined public time servers or enter the address of a different time server</source>
        <translation>Bitte wählen Sie einen der vordefinierten öffentlichen Zeitserver oder geben Sie die Adresse eines anderen Zeitservers ein</translation>
    </message>
    <message>
        <source>Synchronize date and time with master camera</source>
        <translation>Datum und Uhrzeit mit Master-Kamera synchronisieren</translation>
    </message>
    <message>
        <source>Select master camera:</source>
        <translation>Master-Kamera wählen:</translation>
    </message>
    <message>
        <source>Please select the most reliable camera to use as time master.&lt;br&gt;This camera is responsible for the synchronization of the internal clocks of all cameras.</source>
        <translation>Bitte wählen Sie die zuverlässigste Kamera als Zeit-Master.&lt;br&gt;Diese Kamera ist für die Synchronisation der internen Uhren aller Kameras zuständig.</translation>
    </message>
    <message>
        <source>Operate as time server master camera for other cameras</source>
        <translation>Als Zeitserver-Master-Kamera für andere Kameras arbeiten</translation>
    </message>
    <message>
        <source>Set Date and Time Now...</source>
        <translation>Datum und Uhrzeit jetzt setzen...</translation>
    </message>
    <message>
        <source>Click to set the camera time to your computer&apos;s current time.&lt;br&gt;
You can set the camera time only if it has not been configured to synchronize with a time server or master camera. Uncheck the synchronizing options and press Apply.</source>
        <translation>Klicken Sie, um die Kamerazeit auf die aktuelle Zeit Ihres Computers zu setzen.&lt;br&gt;
Sie können die Kamerazeit nur setzen, wenn die Kamera nicht mit einem Zeitserver oder einer Master-Kamera synchronisiert wird. Deaktivieren Sie die Synchronisationsoptionen und klicken Sie auf Übernehmen.</translation>
    </message>
    <message>
        <source>dd.MM.yy HH:mm:ss</source>
        <translation>dd.MM.yy HH:mm:ss</translation>
    </message>
    <message>
        <source>Activate SIP telephony</source>
        <translation>SIP-Telefonie aktivieren</translation>
    </message>
    <message>
        <source>SMTP server:</source>
        <translation>SMTP-Server:</translation>
    </message>
    <message>
        <source>Please select one of the predefined SMTP servers or enter the address of a different SMTP server</source>
        <translation>Bitte wählen Sie einen der vordefinierten SMTP-Server oder geben Sie die Adresse eines anderen SMTP-Servers ein</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Please enter the port of the SMTP server. The default port is 25.</source>
        <translation>Bitte geben Sie den Port des SMTP-Servers ein. Der Standardport ist 25.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentifizierung:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>SMTP login</source>
        <translation>SMTP-Anmeldung</translation>
    </message>
    <message>
        <source>POP before SMTP</source>
        <translation>POP vor SMTP</translation>
    </message>
    <message>
        <source>POP3 server:</source>
        <translation>POP3-Server:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Enable recording on</source>
        <translation>Aufzeichnung aktivieren auf</translation>
    </message>
    <message>
        <source>Format SD card…</source>
        <translation>SD-Karte formatieren…</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <translation>Freigegebener Ordner</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Serveradresse:</translation>
    </message>
    <message>
        <source>Shared folder:</source>
        <translation>Freigegebener Ordner:</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Kontingent</translation>
    </message>
    <message>
        <source>Max. storage size:</source>
        <translation>Max. Speichergröße:</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> MB</translation>
    </message>
    <message>
        <source>Maximum size in megabytes used to store alarm images and sequences. Minimum value is 512 MB.</source>
        <translation>Maximale Größe in Megabyte zum Speichern von Alarmbildern und -sequenzen. Der kleinste Wert ist 512 MB.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Additional size in megabytes used to store alarm images and sequences in burst mode.</source>
        <translation>Zusätzliche Größe in Megabyte zum Speichern von Alarmbildern und -sequenzen im Burst-Modus.</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>Max. age:</source>
        <translation>Max. Alter:</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Maximum time to keep alarm images and sequences before removing.</source>
        <translation>Maximale Dauer, die Alarmbilder und -sequenzen vor dem Löschen aufbewahrt werden.</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> Stunden</translation>
    </message>
    <message>
        <source>Maximum time to keep alarm images and sequences before removing. </source>
        <translation>Maximale Dauer, die Alarmbilder und -sequenzen vor dem Löschen aufbewahrt werden. </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>Max. sequences:</source>
        <translation>Max. Sequenzen:</translation>
    </message>
    <message>
        <source>Maximum number of sequences to store. Minimum is 20 sequences.</source>
        <translation>Maximale Anzahl gespeicherter Sequenzen. Das Minimum ist 20 Sequenzen.</translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation>Türklingel</translation>
    </message>
    <message>
        <source>Select the number of additional doorbell modules attached to the door station:</source>
        <translation>Wählen Sie die Anzahl der zusätzlichen Klingelmodule an der Türstation:</translation>
    </message>
    <message>
        <source>No additional doorbell</source>
        <translation>Keine zusätzliche Klingel</translation>
    </message>
    <message>
        <source>1 doorbell</source>
        <translation>1 Klingel</translation>
    </message>
    <message>
        <source>2 doorbells</source>
        <translation>2 Klingeln</translation>
    </message>
    <message>
        <source>3 doorbells</source>
        <translation>3 Klingeln</translation>
    </message>
    <message>
        <source>4 doorbells</source>
        <translation>4 Klingeln</translation>
    </message>
    <message>
        <source>Position sensors connected to your door station:</source>
        <translation>An Ihre Türstation angeschlossene Positionssensoren:</translation>
    </message>
    <message>
        <source>Door position sensor</source>
        <translation>Türpositionssensor</translation>
    </message>
    <message>
        <source>Lock position sensor</source>
        <translation>Schlosspositionssensor</translation>
    </message>
    <message>
        <source>Automatic configuration on reboot when bell key pressed:</source>
        <translation>Automatische Konfiguration beim Neustart, wenn die Klingeltaste gedrückt ist:</translation>
    </message>
    <message>
        <source>Automatic configuration enabled.</source>
        <translation>Automatische Konfiguration aktiviert.</translation>
    </message>
    <message>
        <source>TqAnalytics</source>
        <translation>TqAnalytics</translation>
    </message>
    <message>
        <source>Enable TqAnalytics</source>
        <translation>TqAnalytics aktivieren</translation>
    </message>
    <message>
        <source>Save reference image</source>
        <translation>Referenzbild speichern</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Erkennung</translation>
    </message>
    <message>
        <source>Mounting height:</source>
        <translation>Montagehöhe:</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Set the mounting height of the camera. This is necessary to properly display the heatmap.</source>
        <translation>Legen Sie die Montagehöhe der Kamera fest. Sie ist für die richtige Darstellung der Heatmap nötig.</translation>
    </message>
    <message>
        <source>Low-light suppression:</source>
        <translation>Schwachlichtunterdrückung:</translation>
    </message>
    <message>
        <source>Disables TqAnalytics if the illumination drops below the selected value.</source>
        <translation>Schaltet TqAnalytics ab, wenn die Beleuchtung unter den gewählten Wert fällt.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The higher the value, the greater the difference between the object and the background has to be in order to be detected.</source>
        <translation>Je höher der Wert, desto größer muss der Unterschied zwischen Objekt und Hintergrund sein, damit das Objekt erkannt wird.</translation>
    </message>
    <message>
        <source>Counting line deadtime:</source>
        <translation>Totzeit der Zähllinie:</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Set deadtime of counting line for each object.</source>
        <translation>Legen Sie die Totzeit der Zähllinie für jedes Objekt fest.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Umgebung</translation>
    </message>
    <message>
        <source>Light and shadow:</source>
        <translation>Licht und Schatten:</translation>
    </message>
    <message>
        <source>The quality of the analysis depends on the light and shadow conditions in the detection areas. Select one of the predefined setups or configure a custom setup.</source>
        <translation>Die Qualität der Analyse hängt von den Licht- und Schattenverhältnissen in den Erkennungsbereichen ab. Wählen Sie eine der vordefinierten Einstellungen oder richten Sie eine eigene ein.</translation>
    </message>
    <message>
        <source>Illumination conditions:</source>
        <translation>Beleuchtungsverhältnisse:</translation>
    </message>
    <message>
        <source>The quality of the analysis also depends on how illumination changes.</source>
        <translation>Die Qualität der Analyse hängt auch davon ab, wie sich die Beleuchtung ändert.</translation>
    </message>
    <message>
        <source>Shadow detection:</source>
        <translation>Schattenerkennung:</translation>
    </message>
    <message>
        <source>Coarse structure/dark background</source>
        <translation>Grobe Struktur/dunkler Hintergrund</translation>
    </message>
    <message>
        <source>Select this shadow detection method if the background shows coarse structures or is dark.</source>
        <translation>Wählen Sie diese Schattenerkennung, wenn der Hintergrund grobe Strukturen zeigt oder dunkel ist.</translation>
    </message>
    <message>
        <source>Fine structure/light background</source>
        <translation>Feine Struktur/heller Hintergrund</translation>
    </message>
    <message>
        <source>Select this shadow detection method if the background shows fine structures or is light.</source>
        <translation>Wählen Sie diese Schattenerkennung, wenn der Hintergrund feine Strukturen zeigt oder hell ist.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Stufe:</translation>
    </message>
    <message>
        <source>Set the level of sensitivity for shadow detection.</source>
        <translation>Legen Sie die Empfindlichkeit der Schattenerkennung fest.</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Counting lines</source>
        <translation>Zähllinien</translation>
    </message>
    <message>
        <source>Select how to show the counting lines.</source>
        <translation>Wählen Sie, wie die Zähllinien dargestellt werden.</translation>
    </message>
    <message>
        <source>Line IDs</source>
        <translation>Linien-IDs</translation>
    </message>
    <message>
        <source>Show the given line IDs at the tip of each line.</source>
        <translation>Zeigt die vergebenen Linien-IDs an der Spitze jeder Linie.</translation>
    </message>
    <message>
        <source>Counter values</source>
        <translation>Zählerstände</translation>
    </message>
    <message>
        <source>Show the current counter values next to the center of each line.</source>
        <translation>Zeigt die aktuellen Zählerstände neben der Mitte jeder Linie.</translation>
    </message>
    <message>
        <source>Detection area</source>
        <translation>Erkennungsbereich</translation>
    </message>
    <message>
        <source>Show the configured detection area in the live image and in recordings.</source>
        <translation>Zeigt den eingestellten Erkennungsbereich im Livebild und in Aufzeichnungen.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Select color used for the counting lines. A line is highlighted using the complementary color.</source>
        <translation>Wählen Sie die Farbe der Zähllinien. Eine Linie wird in der Komplementärfarbe hervorgehoben.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Select color used for the counter values and line IDs.</source>
        <translation>Wählen Sie die Farbe der Zählerstände und Linien-IDs.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Enable visualization of bounding boxes by selecting a color.</source>
        <translation>Wählen Sie eine Farbe, um Objektrahmen anzuzeigen.</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Spur</translation>
    </message>
    <message>
        <source>Enable visualization of object tracks by selecting a color.</source>
        <translation>Wählen Sie eine Farbe, um Objektspuren anzuzeigen.</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Enable visualization of object halos by selecting a color. This visualization should only be used during the configuration process since it reduces the frame rate of the camera.</source>
        <translation>Wählen Sie eine Farbe, um Objekt-Halos anzuzeigen. Diese Darstellung sollte nur beim Einrichten verwendet werden, da sie die Bildrate der Kamera senkt.</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Set the transparency of the object halos.</source>
        <translation>Legen Sie die Transparenz der Objekt-Halos fest.</translation>
    </message>
    <message>
        <source>Heatmap</source>
        <translation>Heatmap</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Show the heatmap since the last reset of TqAnalytics in the live image and in the recordings.  This visualization should only be used during the configuration process since it reduces the frame rate of the camera.</source>
        <translation>Zeigt die Heatmap seit dem letzten Zurücksetzen von TqAnalytics im Livebild und in den Aufzeichnungen.  Diese Darstellung sollte nur beim Einrichten verwendet werden, da sie die Bildrate der Kamera senkt.</translation>
    </message>
    <message>
        <source>Set minimum value to visualize in percent. Lower values will be cut from the heatmap.</source>
        <translation>Legen Sie den kleinsten dargestellten Wert in Prozent fest. Kleinere Werte werden aus der Heatmap ausgeblendet.</translation>
    </message>
    <message>
        <source>Set maximum value to visualize in percent. The heatmap colors will be distributed between minimum and maximum.</source>
        <translation>Legen Sie den größten dargestellten Wert in Prozent fest. Die Farben der Heatmap werden zwischen Minimum und Maximum verteilt.</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Include the legend of the heatmap, if the heatmap is displayed. Percentages will be mapped to objects per hour.</source>
        <translation>Zeigt die Legende der Heatmap, wenn die Heatmap angezeigt wird. Prozentwerte werden in Objekte pro Stunde umgerechnet.</translation>
    </message>
    <message>
        <source>Report Profiles</source>
        <translation>Berichtsprofile</translation>
    </message>
    <message>
        <source>Configure Counting Line Report Profiles...</source>
        <translation>Berichtsprofile der Zähllinien einrichten...</translation>
    </message>
    <message>
        <source>Configure Heatmap Report Profiles...</source>
        <translation>Berichtsprofile der Heatmap einrichten...</translation>
    </message>
    <message>
        <source>Next Camera...</source>
        <translation>Nächste Kamera...</translation>
    </message>
    <message>
        <source>Apply To All Cameras</source>
        <translation>Auf alle Kameras anwenden</translation>
    </message>
    <message>
        <source>Your changes have not been applied yet. Discard them and show the next camera?</source>
        <translation>Ihre Änderungen wurden noch nicht übernommen. Verwerfen und die nächste Kamera anzeigen?</translation>
    </message>
    <message>
        <source>Camera Options: All Cameras</source>
        <translation>Kameraoptionen: Alle Kameras</translation>
    </message>
    <message>
        <source>Door Station Options: </source>
        <translation>Türstationsoptionen: </translation>
    </message>
    <message>
        <source>Camera Options: </source>
        <translation>Kameraoptionen: </translation>
    </message>
    <message>
        <source>This entry contains characters that cannot be sent to the camera.</source>
        <translation>Dieser Eintrag enthält Zeichen, die nicht an die Kamera gesendet werden können.</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht konfiguriert werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>Bitte geben Sie eine gültige IP-Adresse ein!</translation>
    </message>
    <message>
        <source>Do you really want to change the default route?</source>
        <translation>Möchten Sie die Standardroute wirklich ändern?</translation>
    </message>
    <message>
        <source>Router (Gateway)</source>
        <translation>Router (Gateway)</translation>
    </message>
    <message>
        <source>Please note that the camera(s) may not be reachable via Internet after changing the gateway IP address.</source>
        <translation>Bitte beachten Sie, dass die Kamera(s) nach dem Ändern der Gateway-IP-Adresse möglicherweise nicht mehr über das Internet erreichbar sind.</translation>
    </message>
    <message>
        <source>Please enter a DNS address when using a name as NTP server address!</source>
        <translation>Bitte geben Sie eine DNS-Adresse ein, wenn Sie einen Namen als NTP-Serveradresse verwenden!</translation>
    </message>
    <message>
        <source>Please enter a DNS address when using a name as SMTP server address!</source>
        <translation>Bitte geben Sie eine DNS-Adresse ein, wenn Sie einen Namen als SMTP-Serveradresse verwenden!</translation>
    </message>
    <message>
        <source>Please enter a valid maximum age for your recordings!</source>
        <translation>Bitte geben Sie ein gültiges Höchstalter für Ihre Aufzeichnungen ein!</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) need to be rebooted to apply the changes!&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras müssen neu gestartet werden, damit die Änderungen wirksam werden:&lt;br&gt;</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be rebooted:&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht neu gestartet werden:&lt;br&gt;</translation>
    </message>
    <message>
        <source>The recording target could not be configured!&lt;br&gt;Please try again.</source>
        <translation>Das Aufzeichnungsziel konnte nicht konfiguriert werden!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The door station settings could not be configured!&lt;br&gt;Please try again.</source>
        <translation>Die Türstationseinstellungen konnten nicht konfiguriert werden!&lt;br&gt;Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Same as this computer (</source>
        <translation>Wie dieser Computer (</translation>
    </message>
    <message>
        <source>Please change the &lt;b&gt;Intercom Mode&lt;/b&gt; (go to &lt;b&gt;Preferences &gt; Intercom&lt;/b&gt;) to &lt;b&gt;Headset&lt;/b&gt; or &lt;b&gt;Limited&lt;/b&gt; in order to adjust the audio settings.</source>
        <translation>Bitte stellen Sie den &lt;b&gt;Gegensprechmodus&lt;/b&gt; (unter &lt;b&gt;Einstellungen &gt; Türstation&lt;/b&gt;) auf &lt;b&gt;Headset&lt;/b&gt; oder &lt;b&gt;Eingeschränkt&lt;/b&gt;, um die Audioeinstellungen anzupassen.</translation>
    </message>
    <message>
        <source>Do you really want to synchronize the camera time with your current computer time?</source>
        <translation>Möchten Sie die Kamerazeit wirklich mit der aktuellen Zeit Ihres Computers synchronisieren?</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Zeit synchronisieren</translation>
    </message>
    <message>
        <source>Please note that the timestamps of old recordings are not changed.</source>
        <translation>Bitte beachten Sie, dass die Zeitstempel älterer Aufzeichnungen nicht geändert werden.</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Click OK to save the current image as reference image for heatmap reports. An existing reference image will be replaced.</source>
        <translation>Klicken Sie auf OK, um das aktuelle Bild als Referenzbild für Heatmap-Berichte zu speichern. Ein vorhandenes Referenzbild wird ersetzt.</translation>
    </message>
    <message>
        <source>Reference image not supported by camera!</source>
        <translation>Referenzbild wird von der Kamera nicht unterstützt!</translation>
    </message>
    <message>
        <source>Click OK to delete the current reference image.</source>
        <translation>Klicken Sie auf OK, um das aktuelle Referenzbild zu löschen.</translation>
    </message>
    <message>
        <source>Error occurred while saving the reference image!</source>
        <translation>Beim Speichern des Referenzbilds ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>Error occurred while deleting the reference image!</source>
        <translation>Beim Löschen des Referenzbilds ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Neues Konto</translation>
    </message>
    <message>
        <source>Enable TqAnalytics (create TqAnalytics volume)</source>
        <translation>TqAnalytics aktivieren (TqAnalytics-Volume anlegen)</translation>
    </message>
    <message>
        <source>Please wait while reconfiguring camera &quot;^0&quot; ...</source>
        <translation>Bitte warten, Kamera „^0“ wird neu konfiguriert ...</translation>
    </message>
    <message>
        <source>NFS File Server</source>
        <translation>NFS-Dateiserver</translation>
    </message>
    <message>
        <source>SMB/CIFS File Server</source>
        <translation>SMB/CIFS-Dateiserver</translation>
    </message>
    <message>
        <source>SD Card Formatting</source>
        <translation>SD-Karte formatieren</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linie %1</translation>
    </message>
    <message>
        <source>The time could not be set on these cameras:
%1</source>
        <translation>Die Uhrzeit konnte auf diesen Kameras nicht eingestellt werden:
%1</translation>
    </message>
    <message>
        <source>Please enter a time server address when synchronizing with a time server (NTP)!</source>
        <translation>Bitte geben Sie eine Zeitserveradresse ein, wenn Sie mit einem Zeitserver (NTP) synchronisieren!</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation>das Zeichen „%1“</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; contains %2, which cannot be sent to the camera.</source>
        <translation>Der Eintrag „%1“ kann nicht an die Kamera gesendet werden: er enthält %2.</translation>
    </message>
    <message>
        <source>more than %1 characters</source>
        <translation>mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>ein Steuerzeichen</translation>
    </message>
    <message>
        <source>The options of &lt;b&gt;%1&lt;/b&gt; could not be read: it refuses the user name and password stored for it.&lt;br&gt;Please enter them again in the camera&apos;s settings.</source>
        <translation>Die Optionen von &lt;b&gt;%1&lt;/b&gt; konnten nicht gelesen werden: Die Kamera lehnt den gespeicherten Benutzernamen und das Kennwort ab.&lt;br&gt;Bitte geben Sie sie in den Einstellungen der Kamera erneut ein.</translation>
    </message>
</context>
<context>
    <name>TqPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Verhalten</translation>
    </message>
    <message>
        <source>Door Station</source>
        <translation>Türstation</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>Türstation</translation>
    </message>
</context>
<context>
    <name>TqPrivacyModeDialog</name>
    <message>
        <source>Privacy Mode</source>
        <translation>Privatsphäre-Modus</translation>
    </message>
    <message>
        <source>Do you really want to restrict the access to all cameras?&lt;br&gt;&lt;br&gt;Access to all your cameras will be restricted to the following randomly generated user name and password.&lt;br&gt;&lt;br&gt;You must remember them if you want to unlock the restriction from a different computer!</source>
        <translation>Möchten Sie den Zugang zu allen Kameras wirklich einschränken?&lt;br&gt;&lt;br&gt;Der Zugang zu allen Ihren Kameras wird auf den folgenden zufällig erzeugten Benutzernamen und das Passwort beschränkt.&lt;br&gt;&lt;br&gt;Merken Sie sich beide, wenn Sie die Einschränkung von einem anderen Computer aus aufheben möchten!</translation>
    </message>
    <message>
        <source>Show user name and password</source>
        <translation>Benutzername und Passwort anzeigen</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Benutzername: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Passwort: </translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>A valid user name must not be shorter than 3 or longer than 16 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Ein gültiger Benutzername ist mindestens 3 und höchstens 16 Zeichen lang und darf nur die Zeichen &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; und &apos;_&apos; enthalten.</translation>
    </message>
    <message>
        <source>A valid password must not be shorter than 5 or longer than 8 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Ein gültiges Passwort ist mindestens 5 und höchstens 8 Zeichen lang und darf nur die Zeichen &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; und &apos;_&apos; enthalten.</translation>
    </message>
    <message>
        <source>Please note that the user name and password you entered are only valid for this activation of the Privacy Mode!&lt;br&gt;When activating the Privacy Mode the next time, Orvane will generate new random user names and passwords to securely restrict access to your cameras.&lt;br&gt;Do you really want this dialog not to be shown again?</source>
        <translation>Bitte beachten Sie, dass der eingegebene Benutzername und das Passwort nur für diese Aktivierung des Privatsphäre-Modus gelten!&lt;br&gt;Beim nächsten Aktivieren des Privatsphäre-Modus erzeugt Orvane neue zufällige Benutzernamen und Passwörter, um den Zugang zu Ihren Kameras sicher einzuschränken.&lt;br&gt;Möchten Sie diesen Dialog wirklich nicht mehr sehen?</translation>
    </message>
    <message>
        <source>Random Keys</source>
        <translation>Zufällige Schlüssel</translation>
    </message>
</context>
<context>
    <name>TqProfilesDialog</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Add New Profile</source>
        <translation>Neues Profil hinzufügen</translation>
    </message>
</context>
<context>
    <name>TqResetPage</name>
    <message>
        <source>Select Integration with Orvane</source>
        <translation>Einbindung in Orvane wählen</translation>
    </message>
    <message>
        <source>In order to work properly with %1, it is highly recommended to completely integrate the camera(s) with %1.</source>
        <translation>Damit die Kamera(s) richtig mit %1 arbeiten, wird dringend empfohlen, sie vollständig in %1 einzubinden.</translation>
    </message>
</context>
<context>
    <name>TqResetWidget</name>
    <message>
        <source>Complete Integration</source>
        <translation>Vollständige Einbindung</translation>
    </message>
    <message>
        <source>Complete Integration (only cameras not yet completely integrated)</source>
        <translation>Vollständige Einbindung (nur noch nicht vollständig eingebundene Kameras)</translation>
    </message>
    <message>
        <source>Limited Integration</source>
        <translation>Eingeschränkte Einbindung</translation>
    </message>
    <message>
        <source>Keep automatic configuration settings</source>
        <translation>Einstellungen der automatischen Konfiguration behalten</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Schnellstart</translation>
    </message>
    <message>
        <source>Orvane will reset the configuration of the camera(s) except for the network settings!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane setzt die Konfiguration der Kamera(s) mit Ausnahme der Netzwerkeinstellungen zurück!&lt;br&gt;In den folgenden Schritten konfigurieren Sie Orvane.</translation>
    </message>
    <message>
        <source>Orvane will reset the configuration of the camera(s) that are not yet integrated except for the network settings!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane setzt die Konfiguration der noch nicht eingebundenen Kamera(s) mit Ausnahme der Netzwerkeinstellungen zurück!&lt;br&gt;In den folgenden Schritten konfigurieren Sie Orvane.</translation>
    </message>
    <message>
        <source>Orvane will keep the configuration of the camera(s)!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane behält die Konfiguration der Kamera(s) bei!&lt;br&gt;In den folgenden Schritten konfigurieren Sie Orvane.</translation>
    </message>
    <message>
        <source>Orvane will keep the current automatic configuration of the camera(s)!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane behält die aktuelle automatische Konfiguration der Kamera(s) bei!&lt;br&gt;In den folgenden Schritten konfigurieren Sie Orvane.</translation>
    </message>
    <message>
        <source>Orvane will keep the configuration of the camera(s)!&lt;br&gt;Orvane will be set to default settings.</source>
        <translation>Orvane behält die Konfiguration der Kamera(s) bei!&lt;br&gt;Orvane wird auf die Standardeinstellungen gesetzt.</translation>
    </message>
    <message>
        <source>Orvane will reset the selected camera(s) to Orvane defaults, but will keep their current network settings!&lt;br&gt;Note that the current access data will also be reset to the default user name and password, but you will be asked to set a new user name and password later on.</source>
        <translation>Orvane setzt die gewählte(n) Kamera(s) auf die Orvane-Standardeinstellungen zurück, behält aber ihre aktuellen Netzwerkeinstellungen bei!&lt;br&gt;Beachten Sie, dass auch die aktuellen Zugangsdaten auf den Standardbenutzernamen und das Standardkennwort zurückgesetzt werden; Sie werden aber später aufgefordert, einen neuen Benutzernamen und ein neues Kennwort festzulegen.</translation>
    </message>
    <message>
        <source>Orvane will reset only the camera(s) not yet configured to Orvane defaults, but will keep their current network settings!!&lt;br&gt;Note that the current access data will also be reset to the default user name and password, but you will be asked to set a new user name and password later on.</source>
        <translation>Orvane setzt nur die noch nicht konfigurierte(n) Kamera(s) auf die Orvane-Standardeinstellungen zurück, behält aber ihre aktuellen Netzwerkeinstellungen bei!!&lt;br&gt;Beachten Sie, dass auch die aktuellen Zugangsdaten auf den Standardbenutzernamen und das Standardkennwort zurückgesetzt werden; Sie werden aber später aufgefordert, einen neuen Benutzernamen und ein neues Kennwort festzulegen.</translation>
    </message>
    <message>
        <source>Orvane will keep the current configuration of the camera(s)!&lt;br&gt;Access data (i.e. user name and password) will also not be changed!&lt;br&gt;Note that some functions of Orvane may be limited!</source>
        <translation>Orvane behält die aktuelle Konfiguration der Kamera(s) bei!&lt;br&gt;Auch die Zugangsdaten (d. h. Benutzername und Kennwort) werden nicht geändert!&lt;br&gt;Beachten Sie, dass einige Funktionen von Orvane eingeschränkt sein können!</translation>
    </message>
    <message>
        <source>Orvane will keep the current automatic configuration of the camera(s)!&lt;br&gt;However, you will be asked to set a user name and password for access control.&lt;br&gt;Note that you can also set up a more detailed bell rule configuration.</source>
        <translation>Orvane behält die aktuelle automatische Konfiguration der Kamera(s) bei!&lt;br&gt;Sie werden jedoch aufgefordert, einen Benutzernamen und ein Kennwort für die Zugangskontrolle festzulegen.&lt;br&gt;Beachten Sie, dass Sie auch eine detailliertere Klingelregel-Konfiguration einrichten können.</translation>
    </message>
    <message>
        <source>Orvane will automatically add the selected camera(s) without asking further questions.</source>
        <translation>Orvane fügt die gewählte(n) Kamera(s) automatisch ohne weitere Rückfragen hinzu.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: The selected door cameras have already been configured by the camera&apos;s &lt;b&gt;automatic configuration&lt;/b&gt; process. You can reset them again anyway or keep the automatic configuration (recommended). You can change this configuration at any time later on.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;: Die gewählten Türkameras wurden bereits durch die &lt;b&gt;automatische Konfiguration&lt;/b&gt; der Kamera eingerichtet. Sie können sie trotzdem erneut zurücksetzen oder die automatische Konfiguration behalten (empfohlen). Sie können diese Konfiguration später jederzeit ändern.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: If you just want to try out Orvane without changing the configuration or you have manually configured your cameras, you can keep the current camera configurations.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;: Wenn Sie Orvane nur ausprobieren möchten, ohne die Konfiguration zu ändern, oder wenn Sie Ihre Kameras von Hand konfiguriert haben, können Sie die aktuellen Kamerakonfigurationen behalten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Orvane has already reset and configured all selected cameras.  You can reset them again anyway or keep the current configuration.</source>
        <translation>&lt;b&gt;Hinweis&lt;/b&gt;: Orvane hat bereits alle gewählten Kameras zurückgesetzt und konfiguriert. Sie können sie trotzdem erneut zurücksetzen oder die aktuelle Konfiguration behalten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Orvane has already reset and configured the following cameras:&lt;br&gt;</source>
        <translation>&lt;b&gt;Hinweis:&lt;/b&gt; Orvane hat die folgenden Kameras bereits zurückgesetzt und konfiguriert:&lt;br&gt;</translation>
    </message>
    <message>
        <source>You can therefore only reset the new cameras or keep all current camera configurations.</source>
        <translation>Sie können daher nur die neuen Kameras zurücksetzen oder alle aktuellen Kamerakonfigurationen behalten.</translation>
    </message>
</context>
<context>
    <name>TqSelectPage</name>
    <message>
        <source>Camera Selection</source>
        <translation>Kameraauswahl</translation>
    </message>
    <message>
        <source>Please select up to %1 cameras to monitor and configure with %2.</source>
        <translation>Bitte wählen Sie bis zu %1 Kameras, die Sie mit %2 überwachen und konfigurieren möchten.</translation>
    </message>
    <message>
        <source>Please select up to %1 additional cameras to monitor and configure with %2.</source>
        <translation>Bitte wählen Sie bis zu %1 weitere Kameras, die Sie mit %2 überwachen und konfigurieren möchten.</translation>
    </message>
    <message>
        <source>You can double-click on a camera to change its name.&lt;br&gt;Use the context menu (right-click) to add a camera manually.</source>
        <translation>Doppelklicken Sie auf eine Kamera, um ihren Namen zu ändern.&lt;br&gt;Über das Kontextmenü (Rechtsklick) fügen Sie eine Kamera von Hand hinzu.</translation>
    </message>
    <message>
        <source>Sorry!&lt;br&gt;You can only use up to %1 cameras in Orvane.</source>
        <translation>Tut uns leid!&lt;br&gt;Sie können in Orvane höchstens %1 Kameras verwenden.</translation>
    </message>
    <message>
        <source>Do you really want to manage the following Velmora IP camera(s)?&lt;br&gt;</source>
        <translation>Möchten Sie die folgenden Velmora-IP-Kameras wirklich verwalten?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please note that the current configuration of the cameras will not be changed until you choose the &quot;Complete Integration&quot; option in the following step.&lt;br&gt;Since Orvane stores the current configuration (i.e., before integrating the cameras), you can restore this configuration automatically when removing the cameras from Orvane!</source>
        <translation>Bitte beachten Sie, dass die aktuelle Konfiguration der Kameras erst geändert wird, wenn Sie im folgenden Schritt die Option „Vollständige Einbindung“ wählen.&lt;br&gt;Da Orvane die aktuelle Konfiguration (d. h. vor dem Einbinden der Kameras) speichert, können Sie diese Konfiguration beim Entfernen der Kameras aus Orvane automatisch wiederherstellen!</translation>
    </message>
    <message>
        <source>The current configuration of the following Velmora IP camera(s) could not be captured!&lt;br&gt;</source>
        <translation>Die aktuelle Konfiguration der folgenden Velmora-IP-Kameras konnte nicht erfasst werden!&lt;br&gt;</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Orvane will not be able to restore their configuration when they are removed.</source>
        <translation>Orvane kann ihre Konfiguration beim Entfernen nicht wiederherstellen.</translation>
    </message>
</context>
<context>
    <name>TqSelectWidget</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Privatsphäre-Modus</translation>
    </message>
    <message>
        <source>Invalid network</source>
        <translation>Ungültiges Netzwerk</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Status of the video sources</source>
        <translation>Status der Videoquellen</translation>
    </message>
    <message>
        <source>Click to add a new video source</source>
        <translation>Klicken, um eine neue Videoquelle hinzuzufügen</translation>
    </message>
    <message>
        <source>Click to remove the selected video source</source>
        <translation>Klicken, um die gewählte Videoquelle zu entfernen</translation>
    </message>
    <message>
        <source>Click to edit the settings of the selected video source</source>
        <translation>Klicken, um die Einstellungen der gewählten Videoquelle zu bearbeiten</translation>
    </message>
    <message>
        <source>Click to setup a network proxy</source>
        <translation>Klicken, um einen Netzwerk-Proxy einzurichten</translation>
    </message>
    <message>
        <source>Enter a filter to show only the video sources whose name, address, model or version contain this key</source>
        <translation>Geben Sie einen Filter ein, um nur die Videoquellen zu zeigen, deren Name, Adresse, Modell oder Version diesen Begriff enthält</translation>
    </message>
    <message>
        <source>Press to clear the filter and to show all cameras</source>
        <translation>Drücken, um den Filter zu löschen und alle Kameras zu zeigen</translation>
    </message>
    <message>
        <source>No cameras found!</source>
        <translation>Keine Kameras gefunden!</translation>
    </message>
    <message>
        <source>%1 camera(s) found.</source>
        <translation>%1 Kamera(s) gefunden.</translation>
    </message>
    <message>
        <source>%1 of %2 camera(s) selected.</source>
        <translation>%1 von %2 Kamera(s) gewählt.</translation>
    </message>
</context>
<context>
    <name>TqSoundlist</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
</context>
<context>
    <name>TqWizardWidget</name>
    <message>
        <source>Orvane Wizard</source>
        <translation>Orvane-Assistent</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select cameras by Shift-clicking on entries in the camera list.&lt;br&gt;&lt;br&gt;If the list is empty, please check your network settings and make sure that the cameras are running properly.&lt;br&gt;If you do not see a live stream of the first selected camera, you should enter a user name and password (right-click on the camera and select &apos;Authenticate&apos; from the context menu).</source>
        <translation>Bitte wählen Sie Kameras durch Umschalt-Klick auf Einträge der Kameraliste.&lt;br&gt;&lt;br&gt;Ist die Liste leer, prüfen Sie bitte Ihre Netzwerkeinstellungen und ob die Kameras richtig laufen.&lt;br&gt;Sehen Sie kein Livebild der ersten gewählten Kamera, geben Sie einen Benutzernamen und ein Kennwort ein (Rechtsklick auf die Kamera und &apos;Authentifizieren&apos; im Kontextmenü wählen).</translation>
    </message>
    <message>
        <source>For productive use, you should reset the camera configuration to default settings.&lt;br&gt;&lt;br&gt;If you just want to try out %1, you can keep the current configuration, but bear in mind that the functionality may be limited.</source>
        <translation>Für den produktiven Einsatz sollten Sie die Kamerakonfiguration auf die Standardeinstellungen zurücksetzen.&lt;br&gt;&lt;br&gt;Wenn Sie %1 nur ausprobieren möchten, können Sie die aktuelle Konfiguration behalten; die Funktionen können dann aber eingeschränkt sein.</translation>
    </message>
    <message>
        <source>Camera access will be limited to this user name and password.&lt;br&gt;Please make sure that you do not forget this access information if you want to access the camera from any other place!</source>
        <translation>Der Kamerazugang wird auf diesen Benutzernamen und dieses Kennwort beschränkt.&lt;br&gt;Vergessen Sie diese Zugangsdaten nicht, wenn Sie von einem anderen Ort auf die Kamera zugreifen möchten!</translation>
    </message>
    <message>
        <source>The &lt;b&gt;%1 Wizard&lt;/b&gt; will automatically create this layout using the selected camera(s).&lt;br&gt;&lt;br&gt;If you have selected more than one camera, you can click into a live picture, hold the mouse and drag it to another position to rearrange the cameras in the layout.</source>
        <translation>Der &lt;b&gt;%1-Assistent&lt;/b&gt; erstellt dieses Layout automatisch mit den gewählten Kameras.&lt;br&gt;&lt;br&gt;Haben Sie mehr als eine Kamera gewählt, können Sie in ein Livebild klicken, die Maustaste halten und es an eine andere Stelle ziehen, um die Kameras im Layout neu anzuordnen.</translation>
    </message>
    <message>
        <source>You should now start the &lt;b&gt;Automatic Configuration&lt;/b&gt; to correctly initialize your &lt;b&gt;Velmora&lt;/b&gt; door station.&lt;br&gt;Your system will automatically configure the selected IP phones as remote stations for your door station.</source>
        <translation>Starten Sie jetzt die &lt;b&gt;Automatische Konfiguration&lt;/b&gt;, um Ihre &lt;b&gt;Velmora&lt;/b&gt;-Türstation richtig einzurichten.&lt;br&gt;Ihr System richtet die gewählten IP-Telefone automatisch als Gegenstellen Ihrer Türstation ein.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;%1 Wizard&lt;/b&gt; will try to determine the mounting position of your &lt;b&gt;Velmora&lt;/b&gt; Hemispheric IP camera.</source>
        <translation>Der &lt;b&gt;%1-Assistent&lt;/b&gt; versucht, die Montageposition Ihrer hemisphärischen &lt;b&gt;Velmora&lt;/b&gt;-IP-Kamera zu bestimmen.</translation>
    </message>
    <message>
        <source>You can define the actions to take place when someone presses the bell button(s) of your &lt;b&gt;Velmora&lt;/b&gt; IP camera.&lt;br&gt;For example, Orvane can show a bell icon and(!) a VoIP phone can ring at the same time.</source>
        <translation>Sie können festlegen, was geschehen soll, wenn jemand die Klingeltaste(n) Ihrer &lt;b&gt;Velmora&lt;/b&gt;-IP-Kamera drückt.&lt;br&gt;Zum Beispiel kann Orvane ein Glockensymbol zeigen und(!) gleichzeitig ein VoIP-Telefon klingeln.</translation>
    </message>
    <message>
        <source>You are done! Click &lt;i&gt;%2&lt;/i&gt; to proceed!&lt;br&gt;&lt;br&gt;Now would be a good time to take a look at the %1 &lt;b&gt;User Manual&lt;/b&gt; for further information.</source>
        <translation>Fertig! Klicken Sie auf &lt;i&gt;%2&lt;/i&gt;, um fortzufahren!&lt;br&gt;&lt;br&gt;Jetzt wäre ein guter Zeitpunkt, im &lt;b&gt;Benutzerhandbuch&lt;/b&gt; von %1 weitere Informationen nachzulesen.</translation>
    </message>
    <message>
        <source>Sorry!&lt;br&gt;No help available!</source>
        <translation>Leider!&lt;br&gt;Keine Hilfe verfügbar!</translation>
    </message>
    <message>
        <source>Orvane Wizard Help</source>
        <translation>Hilfe zum Orvane-Assistenten</translation>
    </message>
    <message>
        <source>The camera password could not be stored safely and was not saved.</source>
        <translation>Das Kamerakennwort konnte nicht sicher abgelegt werden und wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>You have already reconfigured the following Velmora IP camera(s) in Orvane:&lt;br&gt;</source>
        <translation>Sie haben die folgenden Velmora-IP-Kameras bereits in Orvane umkonfiguriert:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Would you like to restore the camera configuration?</source>
        <translation>Möchten Sie die Kamerakonfiguration wiederherstellen?</translation>
    </message>
    <message>
        <source>As you are not going to use the camera any more, you can restore a backup copy of the initial configuration.</source>
        <translation>Da Sie die Kamera nicht mehr verwenden, können Sie eine Sicherungskopie der ursprünglichen Konfiguration wiederherstellen.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be reset!&lt;br&gt;</source>
        <translation>Die folgenden Velmora-IP-Kameras konnten nicht zurückgesetzt werden!&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>tq::AbstractPrintContext</name>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>In PDF-Datei drucken</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tq::AddNodeDialog</name>
    <message>
        <source>Use SSL (HTTPS)</source>
        <translation>SSL verwenden (HTTPS)</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Only cameras can be added here.</source>
        <translation>Hier können nur Kameras hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Please enter the IP address of the camera.</source>
        <translation>Bitte geben Sie die IP-Adresse der Kamera ein.</translation>
    </message>
    <message>
        <source>Please enter both user name and password, or neither.</source>
        <translation>Bitte geben Sie Benutzername und Passwort ein oder keines von beiden.</translation>
    </message>
    <message>
        <source>The camera could not be added.</source>
        <translation>Die Kamera konnte nicht hinzugefügt werden.</translation>
    </message>
</context>
<context>
    <name>tq::AnalyticsNames</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Built-in microphone</source>
        <translation>Eingebautes Mikrofon</translation>
    </message>
    <message>
        <source>Line input</source>
        <translation>Line-Eingang</translation>
    </message>
    <message>
        <source>External microphone</source>
        <translation>Externes Mikrofon</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Eingang %1</translation>
    </message>
    <message>
        <source>Normal light</source>
        <translation>Normales Licht</translation>
    </message>
    <message>
        <source>Low light</source>
        <translation>Wenig Licht</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
</context>
<context>
    <name>tq::AskOnceDialog</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
</context>
<context>
    <name>tq::AudioFileRecorderDialog</name>
    <message>
        <source>Record Sound</source>
        <translation>Ton aufnehmen</translation>
    </message>
</context>
<context>
    <name>tq::AudioFileRecorderWidget</name>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Pegel:</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>tq::BackupManager</name>
    <message>
        <source>Do you want to restore the following cameras to the configuration they had before they were configured by this program?&lt;br&gt;</source>
        <translation>Möchten Sie die folgenden Kameras auf die Konfiguration zurücksetzen, die sie vor der Konfiguration durch dieses Programm hatten?&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>tq::CameraLoginFields</name>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(unverändert)</translation>
    </message>
</context>
<context>
    <name>tq::CameraRequestLog</name>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>configuration patch, flags 0x%1, %2 lines</source>
        <translation>Konfigurationsänderung, Flags 0x%1, %2 Zeilen</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>angenommen</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
</context>
<context>
    <name>tq::ClipError</name>
    <message>
        <source>The clip file %1 cannot be played. %2</source>
        <translation>Die Clip-Datei %1 kann nicht abgespielt werden. %2</translation>
    </message>
    <message>
        <source>The clip file %1 could not be written. %2</source>
        <translation>Die Clip-Datei %1 konnte nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>The clip folder %1 cannot be played. %2</source>
        <translation>Der Clip-Ordner %1 kann nicht abgespielt werden. %2</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>Die Datei kann nicht geöffnet werden (%1).</translation>
    </message>
    <message>
        <source>The file is not a clip file.</source>
        <translation>Die Datei ist keine Clip-Datei.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the program.</source>
        <translation>Die Datei wurde von einer neueren Version des Programms geschrieben.</translation>
    </message>
    <message>
        <source>The file ends within its header.</source>
        <translation>Die Datei endet innerhalb ihres Kopfes.</translation>
    </message>
    <message>
        <source>The header of the file is damaged.</source>
        <translation>Der Kopf der Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The frame size is outside the supported range.</source>
        <translation>Die Bildgröße liegt außerhalb des unterstützten Bereichs.</translation>
    </message>
    <message>
        <source>The camera name is longer than supported.</source>
        <translation>Der Kameraname ist länger als unterstützt.</translation>
    </message>
    <message>
        <source>The index is missing: the file was cut off or never finished.</source>
        <translation>Der Index fehlt: Die Datei wurde abgeschnitten oder nie fertig geschrieben.</translation>
    </message>
    <message>
        <source>The index lies outside the file.</source>
        <translation>Der Index liegt außerhalb der Datei.</translation>
    </message>
    <message>
        <source>The index of the file is damaged.</source>
        <translation>Der Index der Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The clip holds no frames.</source>
        <translation>Der Clip enthält keine Bilder.</translation>
    </message>
    <message>
        <source>There are no frames in the chosen time range.</source>
        <translation>Im gewählten Zeitraum gibt es keine Bilder.</translation>
    </message>
    <message>
        <source>The clip holds more frames than supported.</source>
        <translation>Der Clip enthält mehr Bilder als unterstützt.</translation>
    </message>
    <message>
        <source>A frame is larger than supported.</source>
        <translation>Ein Bild ist größer als unterstützt.</translation>
    </message>
    <message>
        <source>Frame %1 runs past the end of the frame data.</source>
        <translation>Bild %1 reicht über das Ende der Bilddaten hinaus.</translation>
    </message>
    <message>
        <source>The frames are not in time order.</source>
        <translation>Die Bilder sind nicht zeitlich geordnet.</translation>
    </message>
    <message>
        <source>Frame %1 is damaged.</source>
        <translation>Bild %1 ist beschädigt.</translation>
    </message>
    <message>
        <source>The file changed after its folder was opened.</source>
        <translation>Die Datei wurde geändert, nachdem ihr Ordner geöffnet wurde.</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Der Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The folder holds no readable clip file.</source>
        <translation>Der Ordner enthält keine lesbare Clip-Datei.</translation>
    </message>
    <message>
        <source>The file cannot be written (%1).</source>
        <translation>Die Datei kann nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>A frame is not a JPEG picture.</source>
        <translation>Ein Bild ist kein JPEG-Bild.</translation>
    </message>
    <message>
        <source>The recording could not be read (%1).</source>
        <translation>Die Aufzeichnung konnte nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The export was aborted.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>tq::ConnectionsDialog</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>tq::CoreApplication</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>by %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>tq::CoreManager</name>
    <message>
        <source>The following cameras cannot be configured now. They do not answer, their network settings must be configured first, or their firmware lies outside the supported range (%1 or newer):&lt;br&gt;</source>
        <translation>Die folgenden Kameras können jetzt nicht konfiguriert werden. Sie antworten nicht, ihre Netzwerkeinstellungen müssen zuerst konfiguriert werden, oder ihre Firmware liegt außerhalb des unterstützten Bereichs (%1 oder neuer):&lt;br&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>tq::DayButton</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>- no selection -</source>
        <translation>- keine Auswahl -</translation>
    </message>
</context>
<context>
    <name>tq::DisplayNames</name>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Lens Corrected</source>
        <translation>Objektivkorrektur</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Panorama Focus</source>
        <translation>Panorama-Fokus</translation>
    </message>
    <message>
        <source>Double Panorama</source>
        <translation>Doppelpanorama</translation>
    </message>
    <message>
        <source>Double Image</source>
        <translation>Doppelbild</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Rundumsicht</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>Lens 1</source>
        <translation>Objektiv 1</translation>
    </message>
    <message>
        <source>Lens 2</source>
        <translation>Objektiv 2</translation>
    </message>
    <message>
        <source>Both Lenses</source>
        <translation>Beide Objektive</translation>
    </message>
    <message>
        <source>Whole Image</source>
        <translation>Ganzes Bild</translation>
    </message>
    <message>
        <source>Lower Quarter</source>
        <translation>Unteres Viertel</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Own Windows</source>
        <translation>Eigene Fenster</translation>
    </message>
    <message>
        <source>Picture in Picture</source>
        <translation>Bild im Bild</translation>
    </message>
    <message>
        <source>Picture in Picture with Zoom</source>
        <translation>Bild im Bild mit Zoom</translation>
    </message>
    <message>
        <source>Event Picture in Picture</source>
        <translation>Ereignis-Bild im Bild</translation>
    </message>
</context>
<context>
    <name>tq::EditNodeDialog</name>
    <message>
        <source>Use SSL (HTTPS)</source>
        <translation>SSL verwenden (HTTPS)</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modell:</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>The camera is not known.</source>
        <translation>Die Kamera ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The stored login of this camera could not be read. Please enter user name and password again.</source>
        <translation>Die gespeicherten Zugangsdaten dieser Kamera konnten nicht gelesen werden. Bitte geben Sie Benutzername und Passwort erneut ein.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>Invalid network</source>
        <translation>Ungültiges Netzwerk</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Erreichbar</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Privatsphäre-Modus</translation>
    </message>
    <message>
        <source>Please enter a name for the camera.</source>
        <translation>Bitte geben Sie einen Namen für die Kamera ein.</translation>
    </message>
    <message>
        <source>Please enter the IP address of the camera.</source>
        <translation>Bitte geben Sie die IP-Adresse der Kamera ein.</translation>
    </message>
    <message>
        <source>Please enter the password for the user name.</source>
        <translation>Bitte geben Sie das Passwort zum Benutzernamen ein.</translation>
    </message>
    <message>
        <source>Please enter the user name for the password.</source>
        <translation>Bitte geben Sie den Benutzernamen zum Passwort ein.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Authentifizieren</translation>
    </message>
    <message>
        <source>Please enter the user name for the camera.</source>
        <translation>Bitte geben Sie den Benutzernamen für die Kamera ein.</translation>
    </message>
</context>
<context>
    <name>tq::EnvironmentDialog</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Network Environments</source>
        <translation>Netzwerkumgebungen</translation>
    </message>
    <message>
        <source>Name of the environment</source>
        <translation>Name der Umgebung</translation>
    </message>
    <message>
        <source>Please enter a name for the environment.</source>
        <translation>Bitte geben Sie einen Namen für die Umgebung ein.</translation>
    </message>
    <message>
        <source>There is already an environment of that name.</source>
        <translation>Es gibt bereits eine Umgebung mit diesem Namen.</translation>
    </message>
    <message>
        <source>The name must not contain control characters.</source>
        <translation>Der Name darf keine Steuerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>tq::EventExplorer</name>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>No event store is open.</source>
        <translation>Kein Ereignisspeicher ist geöffnet.</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Neue Nachricht</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Türklingel</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 new</source>
        <translation>
            <numerusform>%n Nachricht, %1 neu</numerusform>
            <numerusform>%n Nachrichten, %1 neu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n Ereignis</numerusform>
            <numerusform>%n Ereignisse</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq::FormattingSession</name>
    <message>
        <source>The formatting was cancelled.</source>
        <translation>Die Formatierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The camera does not answer.</source>
        <translation>Die Kamera antwortet nicht.</translation>
    </message>
    <message>
        <source>The camera refuses the user name and password.</source>
        <translation>Die Kamera lehnt den Benutzernamen und das Kennwort ab.</translation>
    </message>
</context>
<context>
    <name>tq::LayoutEditor</name>
    <message>
        <source>Layout %1</source>
        <translation>Layout %1</translation>
    </message>
    <message>
        <source>A layout needs a name of 1 to %1 characters.</source>
        <translation>Ein Layout braucht einen Namen mit 1 bis %1 Zeichen.</translation>
    </message>
    <message>
        <source>There is a layout named &quot;%1&quot; already.</source>
        <translation>Es gibt bereits ein Layout namens „%1“.</translation>
    </message>
    <message>
        <source>A layout holds at most %1 elements.</source>
        <translation>Ein Layout fasst höchstens %1 Elemente.</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>&amp;Layout</translation>
    </message>
    <message>
        <source>&amp;New Layout...</source>
        <translation>&amp;Neues Layout...</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Neues Layout</translation>
    </message>
    <message>
        <source>Name of the new layout:</source>
        <translation>Name des neuen Layouts:</translation>
    </message>
    <message>
        <source>&amp;Rename Layout...</source>
        <translation>Layout &amp;umbenennen...</translation>
    </message>
    <message>
        <source>Rename Layout</source>
        <translation>Layout umbenennen</translation>
    </message>
    <message>
        <source>New name of the layout:</source>
        <translation>Neuer Name des Layouts:</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>Layout &amp;löschen</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Layout löschen</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot; with all its elements?</source>
        <translation>Das Layout „%1“ mit allen Elementen löschen?</translation>
    </message>
    <message>
        <source>Add &amp;Camera</source>
        <translation>&amp;Kamera hinzufügen</translation>
    </message>
    <message>
        <source>Re&amp;move Elements</source>
        <translation>Elemente &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;Arrange Elements</source>
        <translation>Elemente &amp;anordnen</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>&amp;Raster anzeigen</translation>
    </message>
    <message>
        <source>Ad&amp;just to Grid</source>
        <translation>Am Ras&amp;ter ausrichten</translation>
    </message>
    <message>
        <source>Grid &amp;Size</source>
        <translation>Raster&amp;größe</translation>
    </message>
    <message>
        <source>%1 x %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1, %2 - %3 x %4</source>
        <translation>%1, %2 – %3 × %4</translation>
    </message>
    <message>
        <source>Add cameras with &quot;Add Camera&quot; in the Layout menu, then drag them into place.</source>
        <translation>Fügen Sie Kameras mit „Kamera hinzufügen“ im Menü „Layout“ hinzu und ziehen Sie sie dann an ihren Platz.</translation>
    </message>
</context>
<context>
    <name>tq::LayoutViewer</name>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Layouts</translation>
    </message>
    <message>
        <source>&amp;Next Layout</source>
        <translation>&amp;Nächstes Layout</translation>
    </message>
</context>
<context>
    <name>tq::LogonWidget</name>
    <message>
        <source>Log On</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please select a user and enter the password:</source>
        <translation>Bitte wählen Sie einen Benutzer und geben Sie das Passwort ein:</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Passwort ändern...</translation>
    </message>
    <message>
        <source>Camera Access...</source>
        <translation>Kamerazugang...</translation>
    </message>
    <message>
        <source>Change the user name and password that protect your cameras</source>
        <translation>Benutzername und Passwort ändern, die Ihre Kameras schützen</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Please select a user.</source>
        <translation>Bitte wählen Sie einen Benutzer.</translation>
    </message>
    <message>
        <source>The password is not correct. Please try again.</source>
        <translation>Das Passwort ist nicht korrekt. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password of %1 cannot be changed.</source>
        <translation>Das Passwort von %1 kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Change the password of %1:</source>
        <translation>Passwort von %1 ändern:</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Aktuelles Passwort:</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Retype new password:</source>
        <translation>Neues Passwort wiederholen:</translation>
    </message>
    <message>
        <source>The new passwords do not match.</source>
        <translation>Die neuen Passwörter stimmen nicht überein.</translation>
    </message>
    <message>
        <source>The current password is not correct.</source>
        <translation>Das aktuelle Passwort ist nicht korrekt.</translation>
    </message>
    <message>
        <source>The password of %1 was changed.</source>
        <translation>Das Passwort von %1 wurde geändert.</translation>
    </message>
</context>
<context>
    <name>tq::MenuHandlerAgent</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;&lt;br&gt;Live view, door stations and alarms for the cameras of %3.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;&lt;br&gt;Live-Bild, Türstationen und Alarme für die Kameras von %3.</translation>
    </message>
</context>
<context>
    <name>tq::NetworkManager</name>
    <message>
        <source>The network settings of the following cameras could not be configured:&lt;br&gt;</source>
        <translation>Die Netzwerkeinstellungen der folgenden Kameras konnten nicht konfiguriert werden:&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>tq::NetworkProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>Proxyserver</translation>
    </message>
</context>
<context>
    <name>tq::NetworkProxyWidget</name>
    <message>
        <source>Use a proxy server for HTTP connections</source>
        <translation>Proxyserver für HTTP-Verbindungen verwenden</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>No proxy for:</source>
        <translation>Kein Proxy für:</translation>
    </message>
    <message>
        <source>camera.local, *.example.com, 192.168.0.0/16</source>
        <translation>kamera.local, *.example.com, 192.168.0.0/16</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(unverändert)</translation>
    </message>
    <message>
        <source>The stored proxy login could not be read. Please enter user name and password again.</source>
        <translation>Die gespeicherten Proxy-Zugangsdaten konnten nicht gelesen werden. Bitte geben Sie Benutzername und Passwort erneut ein.</translation>
    </message>
    <message>
        <source>Please enter the name or the IP address of the proxy server.</source>
        <translation>Bitte geben Sie den Namen oder die IP-Adresse des Proxyservers ein.</translation>
    </message>
</context>
<context>
    <name>tq::NodeAlarmsList</name>
    <message>
        <source>&amp;Acknowledge</source>
        <translation>&amp;Quittieren</translation>
    </message>
    <message>
        <source>Acknowledge A&amp;ll</source>
        <translation>A&amp;lle quittieren</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erster</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzter</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Acknowledged by itself</source>
        <translation>Selbsttätig quittiert</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Türklingel</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>No alarm is waiting to be acknowledged.</source>
        <translation>Kein Alarm wartet auf Quittierung.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s) waiting to be acknowledged</source>
        <translation>
            <numerusform>%n Alarm wartet auf Quittierung</numerusform>
            <numerusform>%n Alarme warten auf Quittierung</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq::NodeDB</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>tq::NodeInquiryWindow</name>
    <message>
        <source>Event Explorer</source>
        <translation>Ereignis-Explorer</translation>
    </message>
    <message>
        <source>Contact No. %1</source>
        <translation>Kontakt Nr. %1</translation>
    </message>
    <message>
        <source>Mailbox of %1 - %2</source>
        <translation>Mailbox von %1 - %2</translation>
    </message>
</context>
<context>
    <name>tq::NodeListWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Verwendet</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Konfigurieren...</translation>
    </message>
    <message>
        <source>Proxy...</source>
        <translation>Proxy...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>tq::NodeWidget</name>
    <message>
        <source>Both lenses</source>
        <translation>Beide Objektive</translation>
    </message>
    <message>
        <source>Left lens</source>
        <translation>Linkes Objektiv</translation>
    </message>
    <message>
        <source>Right lens</source>
        <translation>Rechtes Objektiv</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objektiv</translation>
    </message>
    <message>
        <source>%1 (playback)</source>
        <translation>%1 (Wiedergabe)</translation>
    </message>
    <message>
        <source>%1 (image %2)</source>
        <translation>%1 (Bild %2)</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Keine Kamera</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Verbindung zu %1 wird hergestellt...</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it. Please enter them again in the camera&apos;s settings.</source>
        <translation>%1 lehnt den gespeicherten Benutzernamen und das Kennwort ab. Bitte geben Sie sie in den Einstellungen der Kamera erneut ein.</translation>
    </message>
    <message>
        <source>None of its pictures can be shown</source>
        <translation>Keines seiner Bilder kann angezeigt werden</translation>
    </message>
    <message>
        <source>%1 is in privacy mode</source>
        <translation>%1 ist im Privatsphäre-Modus</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it</source>
        <translation>%1 lehnt den gespeicherten Benutzernamen und das Kennwort ab</translation>
    </message>
</context>
<context>
    <name>tq::NodesModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
</context>
<context>
    <name>tq::NodesTreeView</name>
    <message>
        <source>Add Camera...</source>
        <translation>Kamera hinzufügen...</translation>
    </message>
    <message>
        <source>Edit Camera...</source>
        <translation>Kamera bearbeiten...</translation>
    </message>
    <message>
        <source>Remove Camera(s)</source>
        <translation>Kamera(s) entfernen</translation>
    </message>
    <message>
        <source>Configure Network</source>
        <translation>Netzwerk konfigurieren</translation>
    </message>
    <message>
        <source>Authenticate...</source>
        <translation>Authentifizieren...</translation>
    </message>
    <message>
        <source>Full Control</source>
        <translation>Volle Kontrolle</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Bildmodus</translation>
    </message>
    <message>
        <source>Viewer Mode</source>
        <translation>Betrachtermodus</translation>
    </message>
    <message>
        <source>Slow Remote</source>
        <translation>Langsam entfernt</translation>
    </message>
    <message>
        <source>Fast Remote</source>
        <translation>Schnell entfernt</translation>
    </message>
    <message>
        <source>Slow Local</source>
        <translation>Langsam lokal</translation>
    </message>
    <message>
        <source>Fast Local</source>
        <translation>Schnell lokal</translation>
    </message>
</context>
<context>
    <name>tq::PageSetupDialog</name>
    <message>
        <source>Page Setup</source>
        <translation>Seite einrichten</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Hochformat</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Ränder:</translation>
    </message>
</context>
<context>
    <name>tq::PlayerAggregate</name>
    <message>
        <source>Video motion</source>
        <translation>Videobewegung</translation>
    </message>
    <message>
        <source>Passive infrared</source>
        <translation>Passiv-Infrarot</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Manual alarm</source>
        <translation>Manueller Alarm</translation>
    </message>
    <message>
        <source>Door-bell rings</source>
        <translation>Türklingeln</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>Andere Ereignisse</translation>
    </message>
    <message>
        <source>Recorded events: %1</source>
        <translation>Aufgezeichnete Ereignisse: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Search: no events found</source>
        <translation>Suche: keine Ereignisse gefunden</translation>
    </message>
    <message>
        <source>Search: event %1 of %2, %3</source>
        <translation>Suche: Ereignis %1 von %2, %3</translation>
    </message>
    <message>
        <source>Motion in the window, found: %1</source>
        <translation>Bewegung im Fenster, gefunden: %1</translation>
    </message>
</context>
<context>
    <name>tq::PlayerSearchDialog</name>
    <message>
        <source>All events</source>
        <translation>Alle Ereignisse</translation>
    </message>
    <message>
        <source>Video motion</source>
        <translation>Videobewegung</translation>
    </message>
    <message>
        <source>Passive infrared</source>
        <translation>Passiv-Infrarot</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Geräusch</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Manual alarm</source>
        <translation>Manueller Alarm</translation>
    </message>
    <message>
        <source>Door-bell rings</source>
        <translation>Türklingeln</translation>
    </message>
    <message>
        <source>Search Events</source>
        <translation>Ereignisse suchen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Ereignisse:</translation>
    </message>
</context>
<context>
    <name>tq::RemoteStationDialog</name>
    <message>
        <source>Remote Station</source>
        <translation>Gegenstelle</translation>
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
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>SIP account:</source>
        <translation>SIP-Konto:</translation>
    </message>
</context>
<context>
    <name>tq::RemoteStationsDialog</name>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remote Stations</source>
        <translation>Gegenstellen</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>A remote station with this address exists already.</source>
        <translation>Eine Gegenstelle mit dieser Adresse gibt es bereits.</translation>
    </message>
</context>
<context>
    <name>tq::SRemoteStationType</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>IP Phone</source>
        <translation>IP-Telefon</translation>
    </message>
    <message>
        <source>VoIP Phone</source>
        <translation>VoIP-Telefon</translation>
    </message>
    <message>
        <source>Door Station</source>
        <translation>Türstation</translation>
    </message>
</context>
<context>
    <name>tq::SelectAddresseeDialog</name>
    <message>
        <source>Select Addressee</source>
        <translation>Empfänger wählen</translation>
    </message>
    <message>
        <source>Contact No. %1</source>
        <translation>Kontakt Nr. %1</translation>
    </message>
    <message>
        <source>Whose messages do you want to see?</source>
        <translation>Wessen Nachrichten möchten Sie sehen?</translation>
    </message>
</context>
<context>
    <name>tq::SignalInput</name>
    <message>
        <source>Signal input %1</source>
        <translation>Signaleingang %1</translation>
    </message>
    <message>
        <source>Module contact %1</source>
        <translation>Modulkontakt %1</translation>
    </message>
</context>
<context>
    <name>tq::SslCertificateDialog</name>
    <message>
        <source>Certificates</source>
        <translation>Zertifikate</translation>
    </message>
    <message>
        <source>No certificate selected.</source>
        <translation>Kein Zertifikat ausgewählt.</translation>
    </message>
    <message>
        <source>Issued to: %1
Issued by: %2
Valid from %3 to %4</source>
        <translation>Ausgestellt für: %1
Ausgestellt von: %2
Gültig von %3 bis %4</translation>
    </message>
</context>
<context>
    <name>tq::StringListChooser</name>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove the selected entry from the list</source>
        <translation>Den gewählten Eintrag aus der Liste entfernen</translation>
    </message>
</context>
<context>
    <name>tq::TqAlarmPlanner</name>
    <message>
        <source>Alarm Planner: Apply to all cameras</source>
        <translation>Alarmplaner: Auf alle Kameras anwenden</translation>
    </message>
    <message>
        <source>Alarm Planner: </source>
        <translation>Alarmplaner: </translation>
    </message>
    <message>
        <source>You are planning to apply this configuration to all cameras.&lt;br&gt;Note that this will overwrite current timetable configurations on these cameras.&lt;br&gt;Do you really want to do this?</source>
        <translation>Sie möchten diese Konfiguration auf alle Kameras anwenden.&lt;br&gt;Dabei werden die aktuellen Zeitplan-Konfigurationen dieser Kameras überschrieben.&lt;br&gt;Möchten Sie das wirklich tun?</translation>
    </message>
    <message>
        <source>You have changed settings in the Alarm Planner.&lt;br&gt;Would you like to apply them now?</source>
        <translation>Sie haben Einstellungen im Alarmplaner geändert.&lt;br&gt;Möchten Sie sie jetzt anwenden?</translation>
    </message>
</context>
<context>
    <name>tq::TqAlarmPlannerView</name>
    <message>
        <source>Time Range Settings</source>
        <translation>Einstellungen des Zeitbereichs</translation>
    </message>
    <message>
        <source>Please select a phone number to be called when detecting an event:</source>
        <translation>Bitte wählen Sie eine Rufnummer, die bei einem Ereignis angerufen wird:</translation>
    </message>
    <message>
        <source>Please enter an address to send an e-mail to:</source>
        <translation>Bitte geben Sie eine Adresse ein, an die eine E-Mail gesendet wird:</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Ereignisaufzeichnung</translation>
    </message>
    <message>
        <source>You have not yet enabled any event to trigger event recording.</source>
        <translation>Sie haben noch kein Ereignis aktiviert, das eine Ereignisaufzeichnung auslöst.</translation>
    </message>
    <message>
        <source>You could e.g. enable video motion detection and define some video motion windows to trigger an event recording.</source>
        <translation>Sie könnten z. B. die Video-Bewegungserkennung aktivieren und einige Video-Bewegungsfenster festlegen, die eine Ereignisaufzeichnung auslösen.</translation>
    </message>
</context>
<context>
    <name>tq::TqClipWindow</name>
    <message>
        <source>Date and time of the current frame.&lt;br&gt;Set a date and time and press Enter to search for an event nearby.</source>
        <translation>Datum und Uhrzeit des aktuellen Bildes.&lt;br&gt;Stellen Sie Datum und Uhrzeit ein und drücken Sie die Eingabetaste, um ein Ereignis in der Nähe zu suchen.</translation>
    </message>
    <message>
        <source>Date and time of the first recorded image.</source>
        <translation>Datum und Uhrzeit des ersten aufgezeichneten Bildes.</translation>
    </message>
    <message>
        <source>Date and time of the last recorded image.</source>
        <translation>Datum und Uhrzeit des letzten aufgezeichneten Bildes.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played: %2.</source>
        <translation>Der Clip %1 kann nicht abgespielt werden: %2.</translation>
    </message>
</context>
<context>
    <name>tq::TqExportProfileWidget</name>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>- no selection -</source>
        <translation>- keine Auswahl -</translation>
    </message>
</context>
<context>
    <name>tq::TqNumberEditDialog</name>
    <message>
        <source>Edit VoIP Addresses</source>
        <translation>VoIP-Adressen bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>The phone numbers and SIP addresses a camera can call when an event occurs.&lt;br&gt;Double-click an entry to change it.</source>
        <translation>Die Telefonnummern und SIP-Adressen, die eine Kamera bei einem Ereignis anrufen kann.&lt;br&gt;Doppelklicken Sie auf einen Eintrag, um ihn zu ändern.</translation>
    </message>
    <message>
        <source>Adds a phone number or SIP address, e.g. 100 or reception@sip.example.com.</source>
        <translation>Fügt eine Telefonnummer oder SIP-Adresse hinzu, z. B. 100 oder reception@sip.example.com.</translation>
    </message>
    <message>
        <source>Removes the selected address.</source>
        <translation>Entfernt die ausgewählte Adresse.</translation>
    </message>
    <message>
        <source>Phone number or SIP address</source>
        <translation>Telefonnummer oder SIP-Adresse</translation>
    </message>
</context>
<context>
    <name>tq::TqProfiles</name>
    <message>
        <source>Counting Line Profiles</source>
        <translation>Zähllinien-Profile</translation>
    </message>
    <message>
        <source>Heatmap Profiles</source>
        <translation>Heatmap-Profile</translation>
    </message>
</context>
<context>
    <name>tq::TqSoundlist</name>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Checked sounds will be uploaded to the camera</source>
        <translation>Markierte Töne werden auf die Kamera geladen</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Tondatei öffnen</translation>
    </message>
    <message>
        <source>RAW GZIP A-Law files (*.al.gz)</source>
        <translation>RAW-GZIP-A-Law-Dateien (*.al.gz)</translation>
    </message>
    <message>
        <source>Could not add file &apos;%1&apos;.
A file with this name already exists!</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht hinzugefügt werden.
Eine Datei mit diesem Namen existiert bereits!</translation>
    </message>
    <message>
        <source>Could not add file &apos;%1&apos;!</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht hinzugefügt werden!</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Doppelter Name</translation>
    </message>
    <message>
        <source>Copy Error</source>
        <translation>Kopierfehler</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected sound files?</source>
        <translation>Möchten Sie die gewählten Tondateien wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected sound file?</source>
        <translation>Möchten Sie die gewählte Tondatei wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Sound Files</source>
        <translation>Tondateien löschen</translation>
    </message>
    <message>
        <source>Delete Sound File</source>
        <translation>Tondatei löschen</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Dateien löschen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be removed!</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht entfernt werden!</translation>
    </message>
    <message>
        <source>Remove Error</source>
        <translation>Fehler beim Entfernen</translation>
    </message>
    <message>
        <source>Not enough space left on device!</source>
        <translation>Nicht genug Platz auf dem Gerät!</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Nicht genug Platz</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be renamed to &apos;%2&apos;</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht in &apos;%2&apos; umbenannt werden</translation>
    </message>
    <message>
        <source>Rename Error</source>
        <translation>Fehler beim Umbenennen</translation>
    </message>
    <message>
        <source>Could not play back file &apos;%1&apos;</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht abgespielt werden</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <translation>Wiedergabefehler</translation>
    </message>
    <message>
        <source>NewSound</source>
        <translation>NeuerTon</translation>
    </message>
    <message>
        <source>Could not create file &apos;%1&apos;</source>
        <translation>Die Datei &apos;%1&apos; konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not open sounds folder &apos;%1&apos;</source>
        <translation>Der Tonordner &apos;%1&apos; konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Opening Error</source>
        <translation>Fehler beim Öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Sound files could not be synchronized with:&lt;br&gt;</source>
        <translation>Tondateien konnten nicht synchronisiert werden mit:&lt;br&gt;</translation>
    </message>
    <message>
        <source>Do you really want to cancel synchronization?
This can lead to file inconsistency.</source>
        <translation>Möchten Sie die Synchronisierung wirklich abbrechen?
Dies kann zu uneinheitlichen Dateien führen.</translation>
    </message>
    <message>
        <source>Cancel File Synchronization</source>
        <translation>Dateisynchronisierung abbrechen</translation>
    </message>
    <message>
        <source>Yes, cancel!</source>
        <translation>Ja, abbrechen!</translation>
    </message>
    <message>
        <source>No, please go on!</source>
        <translation>Nein, bitte fortfahren!</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a sound file that a camera can play.</source>
        <translation>Die Datei &apos;%1&apos; ist keine Tondatei, die eine Kamera abspielen kann.</translation>
    </message>
    <message>
        <source>Not a Sound File</source>
        <translation>Keine Tondatei</translation>
    </message>
</context>
<context>
    <name>tq::TqVoipProfileDialog</name>
    <message>
        <source>Edit VoIP Profiles</source>
        <translation>VoIP-Profile bearbeiten</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Profil hinzufügen</translation>
    </message>
    <message>
        <source>Edit Accounts...</source>
        <translation>Konten bearbeiten...</translation>
    </message>
    <message>
        <source>Edit Addresses...</source>
        <translation>Adressen bearbeiten...</translation>
    </message>
</context>
<context>
    <name>tq::TqVoipProfileWidget</name>
    <message>
        <source>The profile the camera uses for its call notification.</source>
        <translation>Das Profil, das die Kamera für ihre Anrufbenachrichtigung verwendet.</translation>
    </message>
    <message>
        <source>Address called: a phone number or SIP address.</source>
        <translation>Angerufene Adresse: eine Telefonnummer oder SIP-Adresse.</translation>
    </message>
    <message>
        <source>The camera calls the address on the left through its SIP account on the right.</source>
        <translation>Die Kamera ruft die Adresse links über ihr SIP-Konto rechts an.</translation>
    </message>
    <message>
        <source>The camera&apos;s own SIP account that places the call.</source>
        <translation>Das eigene SIP-Konto der Kamera, über das der Anruf erfolgt.</translation>
    </message>
    <message>
        <source>Removes this profile.</source>
        <translation>Entfernt dieses Profil.</translation>
    </message>
</context>
<context>
    <name>tq::UpdateAgent</name>
    <message>
        <source>Checking for software updates is not available in this version of %1.</source>
        <translation>Die Suche nach Software-Updates ist in dieser Version von %1 nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>tqgui::AlarmListBrowser</name>
    <message>
        <source>Alarm List</source>
        <translation>Alarmliste</translation>
    </message>
    <message>
        <source>No event store is open: there are no alarms to show.</source>
        <translation>Kein Ereignisspeicher geöffnet: Es gibt keine Alarme anzuzeigen.</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Türklingel</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s)</source>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tqgui::EventDBBrowser</name>
    <message>
        <source>Event Store</source>
        <translation>Ereignisspeicher</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
    </message>
    <message>
        <source>No event store is open.</source>
        <translation>Kein Ereignisspeicher geöffnet.</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Türklingel</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n Ereignis</numerusform>
            <numerusform>%n Ereignisse</numerusform>
        </translation>
    </message>
    <message>
        <source>Video motion</source>
        <translation>Videobewegung</translation>
    </message>
    <message>
        <source>Passive infrared</source>
        <translation>Passiv-Infrarot</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Signaleingang</translation>
    </message>
    <message>
        <source>Manual alarm</source>
        <translation>Manueller Alarm</translation>
    </message>
</context>
<context>
    <name>tqgui::FormatDialogConfig</name>
    <message>
        <source>All recordings on the memory card of the following camera(s) will be erased:</source>
        <translation>Alle Aufzeichnungen auf der Speicherkarte der folgenden Kamera(s) werden gelöscht:</translation>
    </message>
    <message>
        <source>The memory card of the following camera(s) cannot be formatted now:</source>
        <translation>Die Speicherkarte der folgenden Kamera(s) kann jetzt nicht formatiert werden:</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formatieren</translation>
    </message>
</context>
<context>
    <name>tqgui::FormattingProgress</name>
    <message>
        <source>Formatting Memory Cards</source>
        <translation>Speicherkarten werden formatiert</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
</context>
</TS>
