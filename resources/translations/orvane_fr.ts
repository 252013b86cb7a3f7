<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CalendarDialog</name>
    <message>
        <source>Alarm Planner</source>
        <translation>Planificateur d&apos;alarmes</translation>
    </message>
    <message>
        <source>Next Camera</source>
        <translation>Caméra suivante</translation>
    </message>
    <message>
        <source>Apply to all cameras</source>
        <translation>Appliquer à toutes les caméras</translation>
    </message>
</context>
<context>
    <name>CalendarWeeklyWidget</name>
    <message>
        <source>TqCalendarWeeklyWidget</source>
        <translation>Planning hebdomadaire</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
</context>
<context>
    <name>ClipManager</name>
    <message>
        <source>No Recent Clips</source>
        <translation>Aucun clip récent</translation>
    </message>
</context>
<context>
    <name>FailedSavesTold</name>
    <message>
        <source>The version saved last stays on disk.</source>
        <translation>La dernière version enregistrée reste sur le disque.</translation>
    </message>
    <message>
        <source>Nothing of it is on disk yet.</source>
        <translation>Rien n&apos;en est encore sur le disque.</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1 : %2 %3</translation>
    </message>
    <message>
        <source>Orvane ends, and these files could still not be saved:
%1</source>
        <translation>Orvane se ferme, et ces fichiers n&apos;ont toujours pas pu être enregistrés :
%1</translation>
    </message>
    <message>
        <source>No version of it is on disk: something else stands in its place.</source>
        <translation>Aucune version n&apos;est sur le disque : autre chose se trouve à sa place.</translation>
    </message>
    <message>
        <source>A layout is saved only when you save it again.</source>
        <translation>Une disposition n&apos;est enregistrée que lorsque vous l&apos;enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>It is saved again at the next change and when Orvane ends.</source>
        <translation>L&apos;enregistrement est refait à la prochaine modification et à la fermeture d&apos;Orvane.</translation>
    </message>
    <message>
        <source>%1 was not saved: %2
%3 %4</source>
        <translation>%1 n&apos;a pas été enregistré : %2
%3 %4</translation>
    </message>
</context>
<context>
    <name>MenuHandler</name>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Orvane &amp;Help</source>
        <translation>&amp;Aide d&apos;Orvane</translation>
    </message>
    <message>
        <source>Opens the manual of the program.</source>
        <translation>Ouvre le manuel du programme.</translation>
    </message>
    <message>
        <source>&amp;About Orvane...</source>
        <translation>À &amp;propos d&apos;Orvane...</translation>
    </message>
    <message>
        <source>Shows the version of the program.</source>
        <translation>Affiche la version du programme.</translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation>À propos de &amp;Qt...</translation>
    </message>
    <message>
        <source>Shows the version of the Qt libraries.</source>
        <translation>Affiche la version des bibliothèques Qt.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Closes this window.</source>
        <translation>Ferme cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Saves the layouts of this window.</source>
        <translation>Enregistre les dispositions de cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open &amp;Clip File...</source>
        <translation>Ouvrir un fichier &amp;clip...</translation>
    </message>
    <message>
        <source>Opens a recorded clip file.</source>
        <translation>Ouvre un fichier clip enregistré.</translation>
    </message>
    <message>
        <source>Open Clip &amp;Folder...</source>
        <translation>Ouvrir un &amp;dossier de clips...</translation>
    </message>
    <message>
        <source>Opens a folder of recorded clips.</source>
        <translation>Ouvre un dossier de clips enregistrés.</translation>
    </message>
    <message>
        <source>&amp;Recent Clips</source>
        <translation>Clips &amp;récents</translation>
    </message>
    <message>
        <source>Network &amp;Environment</source>
        <translation>E&amp;nvironnement réseau</translation>
    </message>
    <message>
        <source>&amp;Edit Environments...</source>
        <translation>&amp;Modifier les environnements...</translation>
    </message>
    <message>
        <source>Edits the network environments.</source>
        <translation>Modifie les environnements réseau.</translation>
    </message>
    <message>
        <source>&amp;Recordings...</source>
        <translation>En&amp;registrements...</translation>
    </message>
    <message>
        <source>Opens the explorer of the recorded events.</source>
        <translation>Ouvre l&apos;explorateur des événements enregistrés.</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Ends the program.</source>
        <translation>Quitte le programme.</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Mise en pa&amp;ge...</translation>
    </message>
    <message>
        <source>Sets up the printer page.</source>
        <translation>Règle la page d&apos;impression.</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Prints the current image.</source>
        <translation>Imprime l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>A&amp;perçu avant impression...</translation>
    </message>
    <message>
        <source>Shows how the print will look.</source>
        <translation>Montre l&apos;aspect de l&apos;impression.</translation>
    </message>
    <message>
        <source>Print to P&amp;DF...</source>
        <translation>Imprimer en P&amp;DF...</translation>
    </message>
    <message>
        <source>Prints the current image into a PDF file.</source>
        <translation>Imprime l&apos;image actuelle dans un fichier PDF.</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undoes the last change of the text.</source>
        <translation>Annule la dernière modification du texte.</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Moves the selected text to the clipboard.</source>
        <translation>Déplace le texte sélectionné dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the selected text to the clipboard.</source>
        <translation>Copie le texte sélectionné dans le presse-papiers.</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Inserts the text of the clipboard.</source>
        <translation>Insère le texte du presse-papiers.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Selects the whole text.</source>
        <translation>Sélectionne tout le texte.</translation>
    </message>
    <message>
        <source>&amp;View Mode</source>
        <translation>Mode &amp;affichage</translation>
    </message>
    <message>
        <source>Shows the layouts without changing them.</source>
        <translation>Affiche les dispositions sans les modifier.</translation>
    </message>
    <message>
        <source>&amp;Edit Mode</source>
        <translation>Mode é&amp;dition</translation>
    </message>
    <message>
        <source>Lets you arrange the layouts.</source>
        <translation>Permet d&apos;organiser les dispositions.</translation>
    </message>
    <message>
        <source>&amp;Adjust Window</source>
        <translation>A&amp;juster la fenêtre</translation>
    </message>
    <message>
        <source>Fits the window to its layout.</source>
        <translation>Ajuste la fenêtre à sa disposition.</translation>
    </message>
    <message>
        <source>&amp;Cameras...</source>
        <translation>&amp;Caméras...</translation>
    </message>
    <message>
        <source>Shows the list of cameras.</source>
        <translation>Affiche la liste des caméras.</translation>
    </message>
    <message>
        <source>Camera &amp;Options...</source>
        <translation>&amp;Options de la caméra...</translation>
    </message>
    <message>
        <source>Edits the options of the camera.</source>
        <translation>Modifie les options de la caméra.</translation>
    </message>
    <message>
        <source>Customize &amp;Toolbar...</source>
        <translation>Personnaliser la barre d&apos;&amp;outils...</translation>
    </message>
    <message>
        <source>Arranges the buttons of the tool bars.</source>
        <translation>Organise les boutons des barres d&apos;outils.</translation>
    </message>
    <message>
        <source>Configuration &amp;Center...</source>
        <translation>&amp;Centre de configuration...</translation>
    </message>
    <message>
        <source>Configures several cameras at once.</source>
        <translation>Configure plusieurs caméras à la fois.</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Sets the preferences of the program.</source>
        <translation>Définit les préférences du programme.</translation>
    </message>
    <message>
        <source>Layout &amp;Size</source>
        <translation>&amp;Taille de la disposition</translation>
    </message>
    <message>
        <source>&amp;640 Pixels</source>
        <translation>&amp;640 pixels</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 640 pixels.</source>
        <translation>Règle la largeur de la disposition sur 640 pixels.</translation>
    </message>
    <message>
        <source>&amp;800 Pixels</source>
        <translation>&amp;800 pixels</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 800 pixels.</source>
        <translation>Règle la largeur de la disposition sur 800 pixels.</translation>
    </message>
    <message>
        <source>&amp;1024 Pixels</source>
        <translation>&amp;1024 pixels</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 1024 pixels.</source>
        <translation>Règle la largeur de la disposition sur 1024 pixels.</translation>
    </message>
    <message>
        <source>1&amp;280 Pixels</source>
        <translation>1&amp;280 pixels</translation>
    </message>
    <message>
        <source>Sets the layout to a width of 1280 pixels.</source>
        <translation>Règle la largeur de la disposition sur 1280 pixels.</translation>
    </message>
    <message>
        <source>&amp;Free Size</source>
        <translation>Taille &amp;libre</translation>
    </message>
    <message>
        <source>The window keeps the size you gave it.</source>
        <translation>La fenêtre conserve la taille que vous lui avez donnée.</translation>
    </message>
    <message>
        <source>&amp;Panorama Row</source>
        <translation>Rangée &amp;panoramique</translation>
    </message>
    <message>
        <source>Places the small images below the main image.</source>
        <translation>Place les petites images sous l&apos;image principale.</translation>
    </message>
    <message>
        <source>&amp;One to One</source>
        <translation>&amp;Au plus 1:1</translation>
    </message>
    <message>
        <source>Shows the images at most in their own size.</source>
        <translation>Affiche les images au plus à leur taille réelle.</translation>
    </message>
    <message>
        <source>&amp;Native Size</source>
        <translation>Taille d&apos;&amp;origine</translation>
    </message>
    <message>
        <source>Sizes the window to the camera image.</source>
        <translation>Adapte la taille de la fenêtre à l&apos;image de la caméra.</translation>
    </message>
    <message>
        <source>&amp;Mini Viewer Size</source>
        <translation>Taille de la &amp;mini-visionneuse</translation>
    </message>
    <message>
        <source>Gives the mini viewer its default size.</source>
        <translation>Rend à la mini-visionneuse sa taille par défaut.</translation>
    </message>
    <message>
        <source>Picture &amp;Bar</source>
        <translation>&amp;Barre d&apos;images</translation>
    </message>
    <message>
        <source>Shows the bar of small camera images.</source>
        <translation>Affiche la barre des petites images des caméras.</translation>
    </message>
    <message>
        <source>&amp;Toolbars</source>
        <translation>&amp;Barres d&apos;outils</translation>
    </message>
    <message>
        <source>Shows the tool bars.</source>
        <translation>Affiche les barres d&apos;outils.</translation>
    </message>
    <message>
        <source>&amp;Maximize</source>
        <translation>Ag&amp;randir</translation>
    </message>
    <message>
        <source>Maximizes the window.</source>
        <translation>Agrandit la fenêtre au maximum.</translation>
    </message>
    <message>
        <source>M&amp;ini Viewer</source>
        <translation>&amp;Mini-visionneuse</translation>
    </message>
    <message>
        <source>Switches to the small viewer.</source>
        <translation>Passe à la petite visionneuse.</translation>
    </message>
    <message>
        <source>To Mini Viewer</source>
        <translation>Vers la mini-visionneuse</translation>
    </message>
    <message>
        <source>Takes the main camera into the mini viewer.</source>
        <translation>Affiche la caméra principale dans la mini-visionneuse.</translation>
    </message>
    <message>
        <source>From Mini Viewer</source>
        <translation>Depuis la mini-visionneuse</translation>
    </message>
    <message>
        <source>Returns from the mini viewer.</source>
        <translation>Quitte la mini-visionneuse.</translation>
    </message>
    <message>
        <source>&amp;User Level</source>
        <translation>&amp;Niveau d&apos;utilisateur</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Simple</translation>
    </message>
    <message>
        <source>Switches to the user level Easy.</source>
        <translation>Passe au niveau d&apos;utilisateur Simple.</translation>
    </message>
    <message>
        <source>&amp;Beginner</source>
        <translation>&amp;Débutant</translation>
    </message>
    <message>
        <source>Switches to the user level Beginner.</source>
        <translation>Passe au niveau d&apos;utilisateur Débutant.</translation>
    </message>
    <message>
        <source>&amp;Advanced</source>
        <translation>&amp;Avancé</translation>
    </message>
    <message>
        <source>Switches to the user level Advanced.</source>
        <translation>Passe au niveau d&apos;utilisateur Avancé.</translation>
    </message>
    <message>
        <source>E&amp;xpert</source>
        <translation>E&amp;xpert</translation>
    </message>
    <message>
        <source>Switches to the user level Expert.</source>
        <translation>Passe au niveau d&apos;utilisateur Expert.</translation>
    </message>
    <message>
        <source>&amp;Style Sheets</source>
        <translation>&amp;Feuilles de style</translation>
    </message>
    <message>
        <source>Tool &amp;Tips</source>
        <translation>&amp;Infobulles</translation>
    </message>
    <message>
        <source>Switches the tool tips on or off.</source>
        <translation>Active ou désactive les infobulles.</translation>
    </message>
    <message>
        <source>&amp;Organisation Mode</source>
        <translation>Mode &amp;organisation</translation>
    </message>
    <message>
        <source>Lets you choose the cameras in the overview.</source>
        <translation>Permet de choisir les caméras de la vue d&apos;ensemble.</translation>
    </message>
    <message>
        <source>Switch &amp;Clockwise</source>
        <translation>Permuter dans le sens &amp;horaire</translation>
    </message>
    <message>
        <source>Moves every camera one place on.</source>
        <translation>Décale chaque caméra d&apos;une place.</translation>
    </message>
    <message>
        <source>Camera &amp;Inspector...</source>
        <translation>&amp;Inspecteur de caméra...</translation>
    </message>
    <message>
        <source>Shows what the program knows about the camera.</source>
        <translation>Affiche ce que le programme sait de la caméra.</translation>
    </message>
    <message>
        <source>&amp;Reboot Camera</source>
        <translation>Red&amp;émarrer la caméra</translation>
    </message>
    <message>
        <source>Restarts the camera.</source>
        <translation>Redémarre la caméra.</translation>
    </message>
    <message>
        <source>Software &amp;Update...</source>
        <translation>&amp;Mise à jour du logiciel...</translation>
    </message>
    <message>
        <source>Looks for a newer version of the program.</source>
        <translation>Recherche une version plus récente du programme.</translation>
    </message>
    <message>
        <source>Camera &amp;Web Page...</source>
        <translation>Page &amp;Web de la caméra...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s web page in the browser.</source>
        <translation>Ouvre la page Web de la caméra dans le navigateur.</translation>
    </message>
    <message>
        <source>Camera Adminis&amp;tration...</source>
        <translation>&amp;Administration de la caméra...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s administration page.</source>
        <translation>Ouvre la page d&apos;administration de la caméra.</translation>
    </message>
    <message>
        <source>Camera Control &amp;Page...</source>
        <translation>Pa&amp;ge de commande de la caméra...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s control page.</source>
        <translation>Ouvre la page de commande de la caméra.</translation>
    </message>
    <message>
        <source>Camera Confi&amp;guration Page...</source>
        <translation>&amp;Page de configuration de la caméra...</translation>
    </message>
    <message>
        <source>Opens the camera&apos;s configuration page.</source>
        <translation>Ouvre la page de configuration de la caméra.</translation>
    </message>
    <message>
        <source>S&amp;witch Cameras</source>
        <translation>&amp;Permuter les caméras</translation>
    </message>
    <message>
        <source>Shows the next camera in the main image.</source>
        <translation>Affiche la caméra suivante dans l&apos;image principale.</translation>
    </message>
    <message>
        <source>Se&amp;quencer</source>
        <translation>Sé&amp;quenceur</translation>
    </message>
    <message>
        <source>Shows the cameras one after the other.</source>
        <translation>Affiche les caméras l&apos;une après l&apos;autre.</translation>
    </message>
    <message>
        <source>&amp;Add Cameras...</source>
        <translation>A&amp;jouter des caméras...</translation>
    </message>
    <message>
        <source>Takes further cameras into use.</source>
        <translation>Met d&apos;autres caméras en service.</translation>
    </message>
    <message>
        <source>Camera O&amp;verview</source>
        <translation>&amp;Vue d&apos;ensemble des caméras</translation>
    </message>
    <message>
        <source>Shows all cameras at once.</source>
        <translation>Affiche toutes les caméras à la fois.</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>Plein &amp;écran</translation>
    </message>
    <message>
        <source>Shows the window on the whole screen.</source>
        <translation>Affiche la fenêtre sur tout l&apos;écran.</translation>
    </message>
    <message>
        <source>&amp;Log On...</source>
        <translation>&amp;Connexion...</translation>
    </message>
    <message>
        <source>Changes the user who works with the program.</source>
        <translation>Change l&apos;utilisateur qui travaille avec le programme.</translation>
    </message>
    <message>
        <source>Pla&amp;yer</source>
        <translation>&amp;Lecteur</translation>
    </message>
    <message>
        <source>Plays the recorded events of the camera.</source>
        <translation>Lit les événements enregistrés de la caméra.</translation>
    </message>
    <message>
        <source>Mailbo&amp;x</source>
        <translation>M&amp;essagerie</translation>
    </message>
    <message>
        <source>Shows the messages left at the door station.</source>
        <translation>Affiche les messages laissés au portier vidéo.</translation>
    </message>
    <message>
        <source>&amp;Event Settings</source>
        <translation>Param&amp;ètres des événements</translation>
    </message>
    <message>
        <source>Sets which events the camera watches.</source>
        <translation>Définit les événements que la caméra surveille.</translation>
    </message>
    <message>
        <source>Alarm &amp;Planner</source>
        <translation>&amp;Planificateur d&apos;alarmes</translation>
    </message>
    <message>
        <source>The weekly plan decides which events the camera watches.</source>
        <translation>Le planning hebdomadaire détermine les événements que la caméra surveille.</translation>
    </message>
    <message>
        <source>Door &amp;Station Options...</source>
        <translation>Options du portier &amp;vidéo...</translation>
    </message>
    <message>
        <source>Edits the door-station options of the camera.</source>
        <translation>Modifie les options de portier vidéo de la caméra.</translation>
    </message>
    <message>
        <source>Door Station &amp;Users...</source>
        <translation>&amp;Utilisateurs du portier vidéo...</translation>
    </message>
    <message>
        <source>Assigns users to the contact numbers.</source>
        <translation>Attribue des utilisateurs aux numéros de contact.</translation>
    </message>
    <message>
        <source>Operation &amp;Mode</source>
        <translation>Mo&amp;de de fonctionnement</translation>
    </message>
    <message>
        <source>Switches the camera off, to normal or to the alarm planner.</source>
        <translation>Éteint la caméra ou la passe en mode normal ou en planificateur d&apos;alarmes.</translation>
    </message>
    <message>
        <source>Ma&amp;nual Alarm</source>
        <translation>Alarme &amp;manuelle</translation>
    </message>
    <message>
        <source>Privacy &amp;Mode</source>
        <translation>&amp;Mode confidentialité</translation>
    </message>
    <message>
        <source>Hides the images of the cameras.</source>
        <translation>Masque les images des caméras.</translation>
    </message>
    <message>
        <source>T&amp;qAnalytics</source>
        <translation>T&amp;qAnalytics</translation>
    </message>
    <message>
        <source>Edits the analytics of the camera.</source>
        <translation>Modifie l&apos;analyse d&apos;image de la caméra.</translation>
    </message>
    <message>
        <source>Ta&amp;ke Reference Image...</source>
        <translation>Mettre &amp;à jour l&apos;image de référence...</translation>
    </message>
    <message>
        <source>Takes a new reference image for the heat map.</source>
        <translation>Prend une nouvelle image de référence pour la carte de chaleur.</translation>
    </message>
    <message>
        <source>&amp;Delete Reference Image...</source>
        <translation>&amp;Supprimer l&apos;image de référence...</translation>
    </message>
    <message>
        <source>Deletes the reference image of the heat map.</source>
        <translation>Supprime l&apos;image de référence de la carte de chaleur.</translation>
    </message>
    <message>
        <source>&amp;Pick Up</source>
        <translation>&amp;Décrocher</translation>
    </message>
    <message>
        <source>Answers the call of the door station.</source>
        <translation>Répond à l&apos;appel du portier vidéo.</translation>
    </message>
    <message>
        <source>&amp;Hang Up</source>
        <translation>&amp;Raccrocher</translation>
    </message>
    <message>
        <source>Ends the call.</source>
        <translation>Termine l&apos;appel.</translation>
    </message>
    <message>
        <source>&amp;Talk</source>
        <translation>&amp;Parler</translation>
    </message>
    <message>
        <source>Speaks to the camera while the button is held.</source>
        <translation>Parle à la caméra tant que le bouton est maintenu.</translation>
    </message>
    <message>
        <source>&amp;Microphone</source>
        <translation>&amp;Microphone</translation>
    </message>
    <message>
        <source>Switches the microphone on.</source>
        <translation>Active le microphone.</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>Plays the sound of the camera.</source>
        <translation>Diffuse le son de la caméra.</translation>
    </message>
    <message>
        <source>Volume &amp;Up</source>
        <translation>Volume p&amp;lus</translation>
    </message>
    <message>
        <source>Makes the sound louder.</source>
        <translation>Augmente le volume.</translation>
    </message>
    <message>
        <source>Volume &amp;Down</source>
        <translation>Volume mo&amp;ins</translation>
    </message>
    <message>
        <source>Makes the sound quieter.</source>
        <translation>Baisse le volume.</translation>
    </message>
    <message>
        <source>Door &amp;Opener</source>
        <translation>&amp;Ouvre-porte</translation>
    </message>
    <message>
        <source>Opens the door.</source>
        <translation>Ouvre la porte.</translation>
    </message>
    <message>
        <source>L&amp;ight</source>
        <translation>&amp;Éclairage</translation>
    </message>
    <message>
        <source>Switches the light on.</source>
        <translation>Allume l&apos;éclairage.</translation>
    </message>
    <message>
        <source>Alarm &amp;Sound</source>
        <translation>&amp;Son d&apos;alarme</translation>
    </message>
    <message>
        <source>Chooses the sound played on alarms of the camera.</source>
        <translation>Choisit le son joué lors des alarmes de la caméra.</translation>
    </message>
    <message>
        <source>Alarm &amp;List...</source>
        <translation>Lis&amp;te des alarmes...</translation>
    </message>
    <message>
        <source>Shows the list of alarms.</source>
        <translation>Affiche la liste des alarmes.</translation>
    </message>
    <message>
        <source>&amp;Bell Profiles</source>
        <translation>Profils de so&amp;nnerie</translation>
    </message>
    <message>
        <source>Chooses the active bell profile of the door station.</source>
        <translation>Choisit le profil de sonnerie actif du portier vidéo.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Adjusts the camera image.</source>
        <translation>Règle l&apos;image de la caméra.</translation>
    </message>
    <message>
        <source>&amp;Format</source>
        <translation>&amp;Format</translation>
    </message>
    <message>
        <source>Sets display mode, image size and corrections.</source>
        <translation>Définit le mode d&apos;affichage, la taille de l&apos;image et les corrections.</translation>
    </message>
    <message>
        <source>Camera &amp;PTZ</source>
        <translation>&amp;PTZ de la caméra</translation>
    </message>
    <message>
        <source>Pans, tilts and zooms the camera.</source>
        <translation>Oriente, incline et zoome la caméra.</translation>
    </message>
    <message>
        <source>P&amp;resets</source>
        <translation>P&amp;réréglages</translation>
    </message>
    <message>
        <source>Recalls and stores views.</source>
        <translation>Rappelle et enregistre des vues.</translation>
    </message>
    <message>
        <source>Synchronise &amp;Time</source>
        <translation>Synchroniser l&apos;&amp;heure</translation>
    </message>
    <message>
        <source>Sets the camera clock from this computer.</source>
        <translation>Règle l&apos;horloge de la caméra sur celle de cet ordinateur.</translation>
    </message>
    <message>
        <source>Save &amp;Snapshot</source>
        <translation>&amp;Enregistrer un instantané</translation>
    </message>
    <message>
        <source>Saves the current image as a file.</source>
        <translation>Enregistre l&apos;image actuelle dans un fichier.</translation>
    </message>
    <message>
        <source>&amp;Access Control...</source>
        <translation>Contrôle d&apos;&amp;accès...</translation>
    </message>
    <message>
        <source>Sets the access data of the cameras.</source>
        <translation>Définit les données d&apos;accès des caméras.</translation>
    </message>
    <message>
        <source>Remo&amp;ve Camera</source>
        <translation>&amp;Retirer la caméra</translation>
    </message>
    <message>
        <source>Takes the camera out of use.</source>
        <translation>Met la caméra hors service.</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Parler</translation>
    </message>
    <message>
        <source>Listen</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Pick Up</source>
        <translation>Décrocher</translation>
    </message>
    <message>
        <source>Hang Up</source>
        <translation>Raccrocher</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Sets the volume.</source>
        <translation>Règle le volume.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Door Opener</source>
        <translation>Ouvre-porte</translation>
    </message>
    <message>
        <source>Switch Mini Viewer Cameras</source>
        <translation>Permuter les caméras de la mini-visionneuse</translation>
    </message>
    <message>
        <source>Shows the next camera in the mini viewer.</source>
        <translation>Affiche la caméra suivante dans la mini-visionneuse.</translation>
    </message>
    <message>
        <source>Second &amp;View</source>
        <translation>&amp;Seconde vue</translation>
    </message>
    <message>
        <source>Shows a second camera next to the mini viewer.</source>
        <translation>Affiche une seconde caméra à côté de la mini-visionneuse.</translation>
    </message>
    <message>
        <source>Second &amp;Player</source>
        <translation>Second &amp;lecteur</translation>
    </message>
    <message>
        <source>Plays recordings next to the mini viewer.</source>
        <translation>Lit des enregistrements à côté de la mini-visionneuse.</translation>
    </message>
    <message>
        <source>Mailbox</source>
        <translation>Messagerie</translation>
    </message>
    <message>
        <source>Event Data&amp;base...</source>
        <translation>&amp;Base des événements...</translation>
    </message>
    <message>
        <source>Shows the stored events.</source>
        <translation>Affiche les événements enregistrés.</translation>
    </message>
    <message>
        <source>Image &amp;Mode</source>
        <translation>&amp;Mode d&apos;image</translation>
    </message>
    <message>
        <source>Chooses how the image is shown.</source>
        <translation>Choisit la façon d&apos;afficher l&apos;image.</translation>
    </message>
    <message>
        <source>Event &amp;Filter</source>
        <translation>&amp;Filtre d&apos;événements</translation>
    </message>
    <message>
        <source>Chooses the events that the player shows.</source>
        <translation>Choisit les événements que le lecteur affiche.</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Lecture</translation>
    </message>
    <message>
        <source>Plays the recording.</source>
        <translation>Lit l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>&amp;Time Range</source>
        <translation>&amp;Période</translation>
    </message>
    <message>
        <source>Chooses the time range of the events.</source>
        <translation>Choisit la période des événements.</translation>
    </message>
    <message>
        <source>Previous Event</source>
        <translation>Événement précédent</translation>
    </message>
    <message>
        <source>Goes to the previous event.</source>
        <translation>Passe à l&apos;événement précédent.</translation>
    </message>
    <message>
        <source>Play Backward</source>
        <translation>Lecture arrière</translation>
    </message>
    <message>
        <source>Plays the recording backward.</source>
        <translation>Lit l&apos;enregistrement à l&apos;envers.</translation>
    </message>
    <message>
        <source>Story Mode</source>
        <translation>Mode récit</translation>
    </message>
    <message>
        <source>Chooses how the events follow each other.</source>
        <translation>Choisit comment les événements s&apos;enchaînent.</translation>
    </message>
    <message>
        <source>Previous Frame</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <source>Goes one image back.</source>
        <translation>Recule d&apos;une image.</translation>
    </message>
    <message>
        <source>First Event</source>
        <translation>Premier événement</translation>
    </message>
    <message>
        <source>Goes to the first event.</source>
        <translation>Passe au premier événement.</translation>
    </message>
    <message>
        <source>Last Event</source>
        <translation>Dernier événement</translation>
    </message>
    <message>
        <source>Goes to the last event.</source>
        <translation>Passe au dernier événement.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Stops playing.</source>
        <translation>Arrête la lecture.</translation>
    </message>
    <message>
        <source>Play Forward</source>
        <translation>Lecture avant</translation>
    </message>
    <message>
        <source>Plays the recording forward.</source>
        <translation>Lit l&apos;enregistrement en avant.</translation>
    </message>
    <message>
        <source>Next Event</source>
        <translation>Événement suivant</translation>
    </message>
    <message>
        <source>Goes to the next event.</source>
        <translation>Passe à l&apos;événement suivant.</translation>
    </message>
    <message>
        <source>Events in Sequence</source>
        <translation>Événements à la suite</translation>
    </message>
    <message>
        <source>Plays the events one after the other.</source>
        <translation>Lit les événements l&apos;un après l&apos;autre.</translation>
    </message>
    <message>
        <source>Next Frame</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <source>Goes one image on.</source>
        <translation>Avance d&apos;une image.</translation>
    </message>
    <message>
        <source>&amp;Recording</source>
        <translation>&amp;Enregistrement</translation>
    </message>
    <message>
        <source>&amp;Video Motion</source>
        <translation>Mouvement &amp;vidéo</translation>
    </message>
    <message>
        <source>Video Motion &amp;Profile</source>
        <translation>&amp;Profil de mouvement vidéo</translation>
    </message>
    <message>
        <source>The video motion profile of the camera.</source>
        <translation>Le profil de mouvement vidéo de la caméra.</translation>
    </message>
    <message>
        <source>&amp;Passive Infrared</source>
        <translation>Infrarouge &amp;passif</translation>
    </message>
    <message>
        <source>&amp;Noise</source>
        <translation>&amp;Bruit</translation>
    </message>
    <message>
        <source>&amp;Signal Input</source>
        <translation>Entrée de &amp;signal</translation>
    </message>
    <message>
        <source>&amp;Temperature</source>
        <translation>&amp;Température</translation>
    </message>
    <message>
        <source>&amp;Illumination</source>
        <translation>&amp;Luminosité</translation>
    </message>
    <message>
        <source>Illumination Lens 1</source>
        <translation>Luminosité objectif 1</translation>
    </message>
    <message>
        <source>Illumination Lens 2</source>
        <translation>Luminosité objectif 2</translation>
    </message>
    <message>
        <source>I&amp;ntercom</source>
        <translation>Interp&amp;hone</translation>
    </message>
    <message>
        <source>Play &amp;Sound</source>
        <translation>Jouer un &amp;son</translation>
    </message>
    <message>
        <source>Plays a sound on the camera when an event fires.</source>
        <translation>Joue un son sur la caméra lorsqu&apos;un événement se déclenche.</translation>
    </message>
    <message>
        <source>Phone &amp;Call</source>
        <translation>Appel &amp;téléphonique</translation>
    </message>
    <message>
        <source>Calls a number when an event fires.</source>
        <translation>Appelle un numéro lorsqu&apos;un événement se déclenche.</translation>
    </message>
    <message>
        <source>&amp;E-Mail</source>
        <translation>&amp;E-mail</translation>
    </message>
    <message>
        <source>Sends an e-mail when an event fires.</source>
        <translation>Envoie un e-mail lorsqu&apos;un événement se déclenche.</translation>
    </message>
    <message>
        <source>More Saturation</source>
        <translation>Plus de saturation</translation>
    </message>
    <message>
        <source>Makes the colours stronger.</source>
        <translation>Rend les couleurs plus vives.</translation>
    </message>
    <message>
        <source>Less Saturation</source>
        <translation>Moins de saturation</translation>
    </message>
    <message>
        <source>Makes the colours paler.</source>
        <translation>Rend les couleurs plus pâles.</translation>
    </message>
    <message>
        <source>More Brightness</source>
        <translation>Plus de luminosité</translation>
    </message>
    <message>
        <source>Makes the image brighter.</source>
        <translation>Éclaircit l&apos;image.</translation>
    </message>
    <message>
        <source>Less Brightness</source>
        <translation>Moins de luminosité</translation>
    </message>
    <message>
        <source>Makes the image darker.</source>
        <translation>Assombrit l&apos;image.</translation>
    </message>
    <message>
        <source>More Contrast</source>
        <translation>Plus de contraste</translation>
    </message>
    <message>
        <source>Raises the contrast.</source>
        <translation>Augmente le contraste.</translation>
    </message>
    <message>
        <source>Less Contrast</source>
        <translation>Moins de contraste</translation>
    </message>
    <message>
        <source>Lowers the contrast.</source>
        <translation>Diminue le contraste.</translation>
    </message>
    <message>
        <source>More Sharpness</source>
        <translation>Plus de netteté</translation>
    </message>
    <message>
        <source>Makes the image sharper.</source>
        <translation>Rend l&apos;image plus nette.</translation>
    </message>
    <message>
        <source>Less Sharpness</source>
        <translation>Moins de netteté</translation>
    </message>
    <message>
        <source>Makes the image softer.</source>
        <translation>Adoucit l&apos;image.</translation>
    </message>
    <message>
        <source>E&amp;xposure Windows</source>
        <translation>Fenêtres d&apos;e&amp;xposition</translation>
    </message>
    <message>
        <source>Shows the exposure windows of the camera.</source>
        <translation>Affiche les fenêtres d&apos;exposition de la caméra.</translation>
    </message>
    <message>
        <source>Image &amp;Settings</source>
        <translation>&amp;Réglages de l&apos;image</translation>
    </message>
    <message>
        <source>Resets the image settings.</source>
        <translation>Réinitialise les réglages de l&apos;image.</translation>
    </message>
    <message>
        <source>Image Si&amp;ze</source>
        <translation>&amp;Taille de l&apos;image</translation>
    </message>
    <message>
        <source>Chooses the image size.</source>
        <translation>Choisit la taille de l&apos;image.</translation>
    </message>
    <message>
        <source>&amp;Custom Size</source>
        <translation>Taille &amp;personnalisée</translation>
    </message>
    <message>
        <source>Draws an image size of your own.</source>
        <translation>Dessine une taille d&apos;image personnalisée.</translation>
    </message>
    <message>
        <source>Image &amp;Quality</source>
        <translation>&amp;Qualité d&apos;image</translation>
    </message>
    <message>
        <source>Chooses the image quality.</source>
        <translation>Choisit la qualité d&apos;image.</translation>
    </message>
    <message>
        <source>&amp;Obscured Areas</source>
        <translation>Zones &amp;masquées</translation>
    </message>
    <message>
        <source>Hides areas of the image.</source>
        <translation>Masque des zones de l&apos;image.</translation>
    </message>
    <message>
        <source>Frame &amp;Rate</source>
        <translation>&amp;Fréquence d&apos;images</translation>
    </message>
    <message>
        <source>Limits the frame rate.</source>
        <translation>Limite la fréquence d&apos;images.</translation>
    </message>
    <message>
        <source>&amp;North Installation</source>
        <translation>Orientation &amp;nord</translation>
    </message>
    <message>
        <source>Sets how the camera is mounted.</source>
        <translation>Définit le mode de montage de la caméra.</translation>
    </message>
    <message>
        <source>Mounting Lens 1</source>
        <translation>Montage objectif 1</translation>
    </message>
    <message>
        <source>Sets how the first lens is mounted.</source>
        <translation>Définit le montage du premier objectif.</translation>
    </message>
    <message>
        <source>Mounting Lens 2</source>
        <translation>Montage objectif 2</translation>
    </message>
    <message>
        <source>Sets how the second lens is mounted.</source>
        <translation>Définit le montage du second objectif.</translation>
    </message>
    <message>
        <source>&amp;Panorama Installation</source>
        <translation>Installation &amp;panoramique</translation>
    </message>
    <message>
        <source>Sets up the panorama of the two lenses.</source>
        <translation>Configure le panorama des deux objectifs.</translation>
    </message>
    <message>
        <source>&amp;Horizon Correction</source>
        <translation>Correction de l&apos;&amp;horizon</translation>
    </message>
    <message>
        <source>Straightens the horizon.</source>
        <translation>Redresse l&apos;horizon.</translation>
    </message>
    <message>
        <source>&amp;Trapezoid Correction</source>
        <translation>Correction &amp;trapézoïdale</translation>
    </message>
    <message>
        <source>Straightens converging lines.</source>
        <translation>Redresse les lignes convergentes.</translation>
    </message>
    <message>
        <source>Full Recording &amp;Resolution</source>
        <translation>&amp;Résolution d&apos;enregistrement maximale</translation>
    </message>
    <message>
        <source>Records the full image.</source>
        <translation>Enregistre l&apos;image complète.</translation>
    </message>
    <message>
        <source>&amp;Audio Recording</source>
        <translation>Enregistrement &amp;audio</translation>
    </message>
    <message>
        <source>Records the sound with the images.</source>
        <translation>Enregistre le son avec les images.</translation>
    </message>
    <message>
        <source>View 1</source>
        <translation>Vue 1</translation>
    </message>
    <message>
        <source>Recalls view 1; hold the button to store the current view.</source>
        <translation>Rappelle la vue 1 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 2</source>
        <translation>Vue 2</translation>
    </message>
    <message>
        <source>Recalls view 2; hold the button to store the current view.</source>
        <translation>Rappelle la vue 2 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 3</source>
        <translation>Vue 3</translation>
    </message>
    <message>
        <source>Recalls view 3; hold the button to store the current view.</source>
        <translation>Rappelle la vue 3 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 4</source>
        <translation>Vue 4</translation>
    </message>
    <message>
        <source>Recalls view 4; hold the button to store the current view.</source>
        <translation>Rappelle la vue 4 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 5</source>
        <translation>Vue 5</translation>
    </message>
    <message>
        <source>Recalls view 5; hold the button to store the current view.</source>
        <translation>Rappelle la vue 5 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 6</source>
        <translation>Vue 6</translation>
    </message>
    <message>
        <source>Recalls view 6; hold the button to store the current view.</source>
        <translation>Rappelle la vue 6 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 7</source>
        <translation>Vue 7</translation>
    </message>
    <message>
        <source>Recalls view 7; hold the button to store the current view.</source>
        <translation>Rappelle la vue 7 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 8</source>
        <translation>Vue 8</translation>
    </message>
    <message>
        <source>Recalls view 8; hold the button to store the current view.</source>
        <translation>Rappelle la vue 8 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 9</source>
        <translation>Vue 9</translation>
    </message>
    <message>
        <source>Recalls view 9; hold the button to store the current view.</source>
        <translation>Rappelle la vue 9 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>View 10</source>
        <translation>Vue 10</translation>
    </message>
    <message>
        <source>Recalls view 10; hold the button to store the current view.</source>
        <translation>Rappelle la vue 10 ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>&amp;Home View</source>
        <translation>Vue de &amp;base</translation>
    </message>
    <message>
        <source>Recalls the home view; hold the button to store the current view.</source>
        <translation>Rappelle la vue de base ; maintenez le bouton pour enregistrer la vue actuelle.</translation>
    </message>
    <message>
        <source>Detection &amp;Areas</source>
        <translation>&amp;Zones de détection</translation>
    </message>
    <message>
        <source>Draws the detection areas of the analytics.</source>
        <translation>Dessine les zones de détection de l&apos;analyse d&apos;image.</translation>
    </message>
    <message>
        <source>Counting &amp;Lines</source>
        <translation>&amp;Lignes de comptage</translation>
    </message>
    <message>
        <source>Draws the counting lines of the analytics.</source>
        <translation>Dessine les lignes de comptage de l&apos;analyse d&apos;image.</translation>
    </message>
    <message>
        <source>Minimum Object &amp;Size</source>
        <translation>&amp;Taille minimale des objets</translation>
    </message>
    <message>
        <source>Draws the smallest object size of the analytics.</source>
        <translation>Dessine la plus petite taille d&apos;objet de l&apos;analyse d&apos;image.</translation>
    </message>
    <message>
        <source>Alarm Outside View</source>
        <translation>Alarme hors de la vue</translation>
    </message>
    <message>
        <source>A camera that is not shown has an alarm.</source>
        <translation>Une caméra non affichée est en alarme.</translation>
    </message>
    <message>
        <source>Camera Error</source>
        <translation>Erreur de caméra</translation>
    </message>
    <message>
        <source>A camera that is not shown reports an error.</source>
        <translation>Une caméra non affichée signale une erreur.</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>The user User is logged on.</source>
        <translation>L&apos;utilisateur « Utilisateur » est connecté.</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>The user Owner is logged on.</source>
        <translation>L&apos;utilisateur « Propriétaire » est connecté.</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>The user Administrator is logged on.</source>
        <translation>L&apos;utilisateur « Administrateur » est connecté.</translation>
    </message>
    <message>
        <source>Alarm Planner Mode</source>
        <translation>Mode planificateur d&apos;alarmes</translation>
    </message>
    <message>
        <source>The camera follows its alarm plan.</source>
        <translation>La caméra suit son planning d&apos;alarmes.</translation>
    </message>
    <message>
        <source>Switched Off</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>The camera watches no events.</source>
        <translation>La caméra ne surveille aucun événement.</translation>
    </message>
    <message>
        <source>Privacy Mode On</source>
        <translation>Mode confidentialité activé</translation>
    </message>
    <message>
        <source>The images of the cameras are hidden.</source>
        <translation>Les images des caméras sont masquées.</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>Commande PTZ</translation>
    </message>
    <message>
        <source>The right to move the cameras.</source>
        <translation>Le droit de déplacer les caméras.</translation>
    </message>
    <message>
        <source>Storing Views</source>
        <translation>Enregistrement des vues</translation>
    </message>
    <message>
        <source>The right to store views on the memory buttons.</source>
        <translation>Le droit d&apos;enregistrer des vues sur les boutons de mémoire.</translation>
    </message>
    <message>
        <source>Camera Inputs and Outputs</source>
        <translation>Entrées et sorties des caméras</translation>
    </message>
    <message>
        <source>The right to use the inputs and outputs of the cameras.</source>
        <translation>Le droit d&apos;utiliser les entrées et sorties des caméras.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Cameras</source>
        <translation>&amp;Caméras</translation>
    </message>
    <message>
        <source>&amp;Audio</source>
        <translation>A&amp;udio</translation>
    </message>
    <message>
        <source>C&amp;ontrol</source>
        <translation>C&amp;ommande</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>Dis&amp;position</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Alarm Planner</source>
        <translation>Planificateur d&apos;alarmes</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>60 Seconds</source>
        <translation>60 secondes</translation>
    </message>
    <message>
        <source>5 Minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>Continuous</source>
        <translation>En continu</translation>
    </message>
    <message>
        <source>Choose Mailbox...</source>
        <translation>Choisir la messagerie...</translation>
    </message>
    <message>
        <source>Exposure of the View</source>
        <translation>Exposition de la vue</translation>
    </message>
    <message>
        <source>Show Exposure Windows</source>
        <translation>Afficher les fenêtres d&apos;exposition</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Toggle Zoom</source>
        <translation>Basculer le zoom</translation>
    </message>
    <message>
        <source>Synchronise Views</source>
        <translation>Synchroniser les vues</translation>
    </message>
    <message>
        <source>Zoom on Click</source>
        <translation>Zoom au clic</translation>
    </message>
    <message>
        <source>Soft PTZ</source>
        <translation>PTZ logiciel</translation>
    </message>
    <message>
        <source>No PTZ Mode</source>
        <translation>Aucun mode PTZ</translation>
    </message>
    <message>
        <source>Lock Camera PTZ</source>
        <translation>Verrouiller le PTZ de la caméra</translation>
    </message>
    <message>
        <source>Lock Panorama PTZ</source>
        <translation>Verrouiller le PTZ panoramique</translation>
    </message>
    <message>
        <source>Stop Automatic Move</source>
        <translation>Arrêter le déplacement automatique</translation>
    </message>
    <message>
        <source>Position Tour</source>
        <translation>Ronde de positions</translation>
    </message>
    <message>
        <source>Turn Right</source>
        <translation>Tourner à droite</translation>
    </message>
    <message>
        <source>Turn Left</source>
        <translation>Tourner à gauche</translation>
    </message>
    <message>
        <source>Stored-View Tour</source>
        <translation>Ronde des vues enregistrées</translation>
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
        <translation>Supprimer toutes les vues</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Lens 1</source>
        <translation>Objectif 1</translation>
    </message>
    <message>
        <source>Lens 2</source>
        <translation>Objectif 2</translation>
    </message>
    <message>
        <source>Full Quality</source>
        <translation>Qualité maximale</translation>
    </message>
    <message>
        <source>Reduced Quality</source>
        <translation>Qualité réduite</translation>
    </message>
    <message>
        <source>Low Quality</source>
        <translation>Qualité basse</translation>
    </message>
    <message>
        <source>No Limit</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>1 Frame per Second</source>
        <translation>1 image par seconde</translation>
    </message>
    <message>
        <source>2 Frames per Second</source>
        <translation>2 images par seconde</translation>
    </message>
    <message>
        <source>5 Frames per Second</source>
        <translation>5 images par seconde</translation>
    </message>
    <message>
        <source>10 Frames per Second</source>
        <translation>10 images par seconde</translation>
    </message>
    <message>
        <source>25 Frames per Second</source>
        <translation>25 images par seconde</translation>
    </message>
    <message>
        <source>Last Hour</source>
        <translation>Dernière heure</translation>
    </message>
    <message>
        <source>Last Day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Dernière semaine</translation>
    </message>
    <message>
        <source>All Events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Events Only</source>
        <translation>Événements seulement</translation>
    </message>
    <message>
        <source>Continuous Playback</source>
        <translation>Lecture continue</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>As in the Rest of the Week</source>
        <translation>Comme le reste de la semaine</translation>
    </message>
    <message>
        <source>Continuous, 1 Frame per Second</source>
        <translation>En continu, 1 image par seconde</translation>
    </message>
    <message>
        <source>Continuous, 2 Frames per Second</source>
        <translation>En continu, 2 images par seconde</translation>
    </message>
    <message>
        <source>Continuous, 5 Frames per Second</source>
        <translation>En continu, 5 images par seconde</translation>
    </message>
    <message>
        <source>Continuous, 10 Frames per Second</source>
        <translation>En continu, 10 images par seconde</translation>
    </message>
    <message>
        <source>Continuous, Highest Frame Rate</source>
        <translation>En continu, fréquence d&apos;images maximale</translation>
    </message>
    <message>
        <source>On Events, 1 Frame per Second</source>
        <translation>Sur événement, 1 image par seconde</translation>
    </message>
    <message>
        <source>On Events, 2 Frames per Second</source>
        <translation>Sur événement, 2 images par seconde</translation>
    </message>
    <message>
        <source>On Events, 5 Frames per Second</source>
        <translation>Sur événement, 5 images par seconde</translation>
    </message>
    <message>
        <source>On Events, 10 Frames per Second</source>
        <translation>Sur événement, 10 images par seconde</translation>
    </message>
    <message>
        <source>On Events, Highest Frame Rate</source>
        <translation>Sur événement, fréquence d&apos;images maximale</translation>
    </message>
    <message>
        <source>Video Motion</source>
        <translation>Mouvement vidéo</translation>
    </message>
    <message>
        <source>Own Windows</source>
        <translation>Fenêtres personnalisées</translation>
    </message>
    <message>
        <source>Whole Image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Left Half</source>
        <translation>Moitié gauche</translation>
    </message>
    <message>
        <source>Right Half</source>
        <translation>Moitié droite</translation>
    </message>
    <message>
        <source>Upper Half</source>
        <translation>Moitié supérieure</translation>
    </message>
    <message>
        <source>Lower Half</source>
        <translation>Moitié inférieure</translation>
    </message>
    <message>
        <source>Upper Left Quarter</source>
        <translation>Quart supérieur gauche</translation>
    </message>
    <message>
        <source>Upper Right Quarter</source>
        <translation>Quart supérieur droit</translation>
    </message>
    <message>
        <source>Lower Left Quarter</source>
        <translation>Quart inférieur gauche</translation>
    </message>
    <message>
        <source>Lower Right Quarter</source>
        <translation>Quart inférieur droit</translation>
    </message>
    <message>
        <source>Highlighted Windows</source>
        <translation>Fenêtres en surbrillance</translation>
    </message>
    <message>
        <source>Passive Windows</source>
        <translation>Fenêtres passives</translation>
    </message>
    <message>
        <source>Passive Infrared</source>
        <translation>Infrarouge passif</translation>
    </message>
    <message>
        <source>Low Sensitivity</source>
        <translation>Sensibilité basse</translation>
    </message>
    <message>
        <source>Medium Sensitivity</source>
        <translation>Sensibilité moyenne</translation>
    </message>
    <message>
        <source>High Sensitivity</source>
        <translation>Sensibilité élevée</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Signal Input</source>
        <translation>Entrée de signal</translation>
    </message>
    <message>
        <source>Contact Closed</source>
        <translation>Contact fermé</translation>
    </message>
    <message>
        <source>Contact Opened</source>
        <translation>Contact ouvert</translation>
    </message>
    <message>
        <source>Input 1</source>
        <translation>Entrée 1</translation>
    </message>
    <message>
        <source>Input 2</source>
        <translation>Entrée 2</translation>
    </message>
    <message>
        <source>Any Input</source>
        <translation>N&apos;importe quelle entrée</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Above the Limit</source>
        <translation>Au-dessus de la limite</translation>
    </message>
    <message>
        <source>Below the Limit</source>
        <translation>Au-dessous de la limite</translation>
    </message>
    <message>
        <source>Outside the Range</source>
        <translation>Hors de la plage</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Getting Dark</source>
        <translation>Tombée de la nuit</translation>
    </message>
    <message>
        <source>Getting Bright</source>
        <translation>Lever du jour</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>Interphone</translation>
    </message>
    <message>
        <source>Bell 1</source>
        <translation>Sonnette 1</translation>
    </message>
    <message>
        <source>Bell 2</source>
        <translation>Sonnette 2</translation>
    </message>
    <message>
        <source>Bell 3</source>
        <translation>Sonnette 3</translation>
    </message>
    <message>
        <source>Bell 4</source>
        <translation>Sonnette 4</translation>
    </message>
    <message>
        <source>Bell 5</source>
        <translation>Sonnette 5</translation>
    </message>
    <message>
        <source>Bell 6</source>
        <translation>Sonnette 6</translation>
    </message>
    <message>
        <source>Bell 7</source>
        <translation>Sonnette 7</translation>
    </message>
    <message>
        <source>Bell 8</source>
        <translation>Sonnette 8</translation>
    </message>
    <message>
        <source>Keypad Code</source>
        <translation>Code du clavier</translation>
    </message>
    <message>
        <source>Key Card</source>
        <translation>Carte d&apos;accès</translation>
    </message>
    <message>
        <source>Door Opened</source>
        <translation>Porte ouverte</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Phone Call</source>
        <translation>Appel téléphonique</translation>
    </message>
    <message>
        <source>New Number...</source>
        <translation>Nouveau numéro...</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>New Address...</source>
        <translation>Nouvelle adresse...</translation>
    </message>
    <message>
        <source>Video Motion Events</source>
        <translation>Événements de mouvement vidéo</translation>
    </message>
    <message>
        <source>Passive Infrared Events</source>
        <translation>Événements infrarouge passif</translation>
    </message>
    <message>
        <source>Noise Events</source>
        <translation>Événements de bruit</translation>
    </message>
    <message>
        <source>Signal Input Events</source>
        <translation>Événements d&apos;entrée de signal</translation>
    </message>
    <message>
        <source>Temperature Events</source>
        <translation>Événements de température</translation>
    </message>
    <message>
        <source>Illumination Events</source>
        <translation>Événements de luminosité</translation>
    </message>
    <message>
        <source>Quarter Speed</source>
        <translation>Quart de vitesse</translation>
    </message>
    <message>
        <source>Half Speed</source>
        <translation>Demi-vitesse</translation>
    </message>
    <message>
        <source>Double Speed</source>
        <translation>Vitesse double</translation>
    </message>
    <message>
        <source>Fourfold Speed</source>
        <translation>Vitesse quadruple</translation>
    </message>
    <message>
        <source>Normal Speed</source>
        <translation>Vitesse normale</translation>
    </message>
    <message>
        <source>Refresh the Range</source>
        <translation>Actualiser la période</translation>
    </message>
    <message>
        <source>Lens %1</source>
        <translation>Objectif %1</translation>
    </message>
    <message>
        <source>There is no image to save.</source>
        <translation>Il n&apos;y a aucune image à enregistrer.</translation>
    </message>
    <message>
        <source>The snapshot could not be saved as %1.</source>
        <translation>L&apos;instantané n&apos;a pas pu être enregistré sous %1.</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Barre principale</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Mini Viewer</source>
        <translation>Mini-visionneuse</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Préréglages</translation>
    </message>
    <message>
        <source>TqAnalytics</source>
        <translation>TqAnalytics</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Opens a new, empty layout window.</source>
        <translation>Ouvre une nouvelle fenêtre de disposition vide.</translation>
    </message>
    <message>
        <source>Open &amp;Layout...</source>
        <translation>Ouvrir une disposi&amp;tion...</translation>
    </message>
    <message>
        <source>Opens the layouts of a layouts file in a new window.</source>
        <translation>Ouvre les dispositions d&apos;un fichier de dispositions dans une nouvelle fenêtre.</translation>
    </message>
    <message>
        <source>Clip Player</source>
        <translation>Lecteur de clips</translation>
    </message>
    <message>
        <source>Starts a manual alarm of 60 seconds; each further click extends it to 5 minutes, makes it continuous, then ends it.</source>
        <translation>Déclenche une alarme manuelle de 60 secondes ; chaque clic suivant la prolonge à 5 minutes, la rend continue, puis la termine.</translation>
    </message>
    <message>
        <source>Recording of the camera</source>
        <translation>Enregistrement de la caméra</translation>
    </message>
    <message>
        <source>Video motion detection</source>
        <translation>Détection de mouvement vidéo</translation>
    </message>
    <message>
        <source>Passive infrared sensor</source>
        <translation>Capteur infrarouge passif</translation>
    </message>
    <message>
        <source>Noise detection</source>
        <translation>Détection de bruit</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Entrée de signal</translation>
    </message>
    <message>
        <source>Temperature sensor</source>
        <translation>Capteur de température</translation>
    </message>
    <message>
        <source>Illumination sensor</source>
        <translation>Capteur de luminosité</translation>
    </message>
    <message>
        <source>Illumination sensor of the first lens</source>
        <translation>Capteur de luminosité du premier objectif</translation>
    </message>
    <message>
        <source>Illumination sensor of the second lens</source>
        <translation>Capteur de luminosité du second objectif</translation>
    </message>
    <message>
        <source>Door-station events</source>
        <translation>Événements du portier vidéo</translation>
    </message>
    <message>
        <source>Camera In&amp;formation...</source>
        <translation>In&amp;formations sur la caméra...</translation>
    </message>
    <message>
        <source>Shows the model, firmware, connection and recording of the camera.</source>
        <translation>Affiche le modèle, le micrologiciel, la connexion et l&apos;enregistrement de la caméra.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Counts the recorded events of the shown range by sensor.</source>
        <translation>Compte les événements enregistrés de la période affichée par capteur.</translation>
    </message>
    <message>
        <source>Search Events...</source>
        <translation>Rechercher des événements...</translation>
    </message>
    <message>
        <source>Searches the recorded events by time and sensor.</source>
        <translation>Recherche les événements enregistrés par heure et par capteur.</translation>
    </message>
    <message>
        <source>Previous Result</source>
        <translation>Résultat précédent</translation>
    </message>
    <message>
        <source>Goes to the previous event found by the search.</source>
        <translation>Va à l&apos;événement précédent trouvé par la recherche.</translation>
    </message>
    <message>
        <source>Next Result</source>
        <translation>Résultat suivant</translation>
    </message>
    <message>
        <source>Goes to the next event found by the search.</source>
        <translation>Va à l&apos;événement suivant trouvé par la recherche.</translation>
    </message>
    <message>
        <source>Clear Search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Forgets the events found by the search.</source>
        <translation>Oublie les événements trouvés par la recherche.</translation>
    </message>
    <message>
        <source>Post-Event Motion</source>
        <translation>Mouvement après coup</translation>
    </message>
    <message>
        <source>Searches the recorded images for motion inside the window drawn on the picture.</source>
        <translation>Recherche du mouvement dans les images enregistrées à l&apos;intérieur de la fenêtre dessinée sur l&apos;image.</translation>
    </message>
    <message>
        <source>Rings of Bell 1</source>
        <translation>Sonneries de la sonnette 1</translation>
    </message>
    <message>
        <source>Rings of Bell 2</source>
        <translation>Sonneries de la sonnette 2</translation>
    </message>
    <message>
        <source>Rings of Bell 3</source>
        <translation>Sonneries de la sonnette 3</translation>
    </message>
    <message>
        <source>Rings of Bell 4</source>
        <translation>Sonneries de la sonnette 4</translation>
    </message>
    <message>
        <source>Rings of Bell 5</source>
        <translation>Sonneries de la sonnette 5</translation>
    </message>
</context>
<context>
    <name>OrvaneWindow</name>
    <message>
        <source>Confirm Abort</source>
        <translation>Confirmer l&apos;annulation</translation>
    </message>
    <message>
        <source>Do you really want to abort the export?</source>
        <translation>Voulez-vous vraiment annuler l&apos;exportation ?</translation>
    </message>
    <message>
        <source>Do you really want to abort the exports?</source>
        <translation>Voulez-vous vraiment annuler les exportations ?</translation>
    </message>
    <message>
        <source>Abort export</source>
        <translation>Annuler l&apos;exportation</translation>
    </message>
    <message>
        <source>Continue programm</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Recording state of the camera:</source>
        <translation>État d&apos;enregistrement de la caméra :</translation>
    </message>
    <message>
        <source>Recording off</source>
        <translation>Enregistrement désactivé</translation>
    </message>
    <message>
        <source>Off by camera time table</source>
        <translation>Désactivé par le calendrier de la caméra</translation>
    </message>
    <message>
        <source>Waiting for events</source>
        <translation>En attente d&apos;événements</translation>
    </message>
    <message>
        <source>Recording on</source>
        <translation>Enregistrement activé</translation>
    </message>
    <message>
        <source>Recording target of the camera:</source>
        <translation>Cible d&apos;enregistrement de la caméra :</translation>
    </message>
    <message>
        <source>Internal memory only</source>
        <translation>Mémoire interne uniquement</translation>
    </message>
    <message>
        <source>File server</source>
        <translation>Serveur de fichiers</translation>
    </message>
    <message>
        <source>Flash device (SD/CF card, USB device)</source>
        <translation>Mémoire flash (carte SD/CF, périphérique USB)</translation>
    </message>
    <message>
        <source>Error using recording target</source>
        <translation>Erreur de la cible d&apos;enregistrement</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Bandwidth&lt;/b&gt;, you can adjust image retrieval to the bandwidth of the connection used for accessing the cameras.</source>
        <translation>En choisissant une &lt;b&gt;bande passante&lt;/b&gt;, vous adaptez la récupération des images à la bande passante de la connexion utilisée pour accéder aux caméras.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS, EDGE</source>
        <translation>&lt;b&gt;Distant lent :&lt;/b&gt; modem, RNIS, GPRS, EDGE</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G</source>
        <translation>&lt;b&gt;Distant rapide :&lt;/b&gt; DSL, UMTS/3G</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet</source>
        <translation>&lt;b&gt;Local lent :&lt;/b&gt; WLAN/Wi-Fi, Ethernet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>&lt;b&gt;Local rapide :&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Control Mode&lt;/b&gt;, you can protect your camera from unwanted configuration changes.</source>
        <translation>En choisissant un &lt;b&gt;mode de contrôle&lt;/b&gt;, vous protégez votre caméra contre les modifications de configuration indésirables.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full Control&lt;/b&gt;: Configuration is not restricted.</source>
        <translation>&lt;b&gt;Contrôle total&lt;/b&gt; : la configuration n&apos;est pas restreinte.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Mode&lt;/b&gt;: Configuration is restricted to image settings and PTZ.</source>
        <translation>&lt;b&gt;Mode image&lt;/b&gt; : la configuration est limitée aux réglages d&apos;image et au PTZ.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Viewer Mode&lt;/b&gt;: Configuration is not allowed.</source>
        <translation>&lt;b&gt;Mode visionneuse&lt;/b&gt; : la configuration n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>Local computer&apos;s date and time.</source>
        <translation>Date et heure de l&apos;ordinateur local.</translation>
    </message>
    <message>
        <source>Date and time of the first recorded image.</source>
        <translation>Date et heure de la première image enregistrée.</translation>
    </message>
    <message>
        <source>Date and time of the current frame.</source>
        <translation>Date et heure de l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>Date and time of the last recorded image.</source>
        <translation>Date et heure de la dernière image enregistrée.</translation>
    </message>
    <message>
        <source>Date and time of the current frame.&lt;br&gt;Edit the time and press Enter to search for an event nearby.</source>
        <translation>Date et heure de l&apos;image actuelle.&lt;br&gt;Modifiez l&apos;heure et appuyez sur Entrée pour rechercher un événement proche.</translation>
    </message>
    <message>
        <source>System time of your camera.</source>
        <translation>Heure système de votre caméra.</translation>
    </message>
    <message>
        <source>Displays the current frame rate in frames per second.</source>
        <translation>Affiche la fréquence d&apos;images actuelle en images par seconde.</translation>
    </message>
    <message>
        <source>Time passed since last event.</source>
        <translation>Temps écoulé depuis le dernier événement.</translation>
    </message>
    <message>
        <source>Date and time of the last event.</source>
        <translation>Date et heure du dernier événement.</translation>
    </message>
    <message>
        <source>No source</source>
        <translation>Aucune source</translation>
    </message>
    <message>
        <source>When animated, Orvane is busy communicating with your camera.</source>
        <translation>Lorsqu&apos;il est animé, Orvane communique avec votre caméra.</translation>
    </message>
    <message>
        <source>Activate the cameras to monitor in the main window:</source>
        <translation>Activez les caméras à surveiller dans la fenêtre principale :</translation>
    </message>
    <message>
        <source>Audio processing: </source>
        <translation>Traitement audio : </translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>disabled</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Audio config reloaded...</source>
        <translation>Configuration audio rechargée...</translation>
    </message>
    <message>
        <source>Audio infos logged.</source>
        <translation>Informations audio journalisées.</translation>
    </message>
    <message>
        <source>Sorry, PTZ views cannot be stored for current display mode!</source>
        <translation>Désolé, aucune vue PTZ ne peut être enregistrée pour le mode d&apos;affichage actuel !</translation>
    </message>
    <message>
        <source>PTZ Views</source>
        <translation>Vues PTZ</translation>
    </message>
    <message>
        <source>Home View stored!</source>
        <translation>Vue de base enregistrée !</translation>
    </message>
    <message>
        <source>View %1 stored!</source>
        <translation>Vue %1 enregistrée !</translation>
    </message>
    <message>
        <source>Load Home View!</source>
        <translation>Charger la vue de base !</translation>
    </message>
    <message>
        <source>Load view %1!</source>
        <translation>Charger la vue %1 !</translation>
    </message>
    <message>
        <source>There is yet no PTZ view stored for this button.</source>
        <translation>Aucune vue PTZ n&apos;est encore enregistrée pour ce bouton.</translation>
    </message>
    <message>
        <source>In order to store a PTZ view hold the button pressed for longer than 2 seconds.</source>
        <translation>Pour enregistrer une vue PTZ, maintenez le bouton enfoncé plus de 2 secondes.</translation>
    </message>
    <message>
        <source>Live Search</source>
        <translation>Recherche en direct</translation>
    </message>
    <message>
        <source>Live PTZ</source>
        <translation>PTZ en direct</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Only the Administrator can change the access data of the cameras.</source>
        <translation>Seul l&apos;administrateur peut modifier les données d&apos;accès des caméras.</translation>
    </message>
    <message>
        <source>Camera Access</source>
        <translation>Accès aux caméras</translation>
    </message>
    <message>
        <source>You have changed a password!&lt;br&gt;Do you want to disable automatic login?</source>
        <translation>Vous avez modifié un mot de passe !&lt;br&gt;Voulez-vous désactiver la connexion automatique ?</translation>
    </message>
    <message>
        <source>Automatic Login</source>
        <translation>Connexion automatique</translation>
    </message>
    <message>
        <source>Change Camera Access</source>
        <translation>Modifier l&apos;accès aux caméras</translation>
    </message>
    <message>
        <source>Please enter a user name and password for access control of your cameras.&lt;br&gt;Access to the cameras will be limited to this user name and password!</source>
        <translation>Veuillez saisir un nom d&apos;utilisateur et un mot de passe pour le contrôle d&apos;accès de vos caméras.&lt;br&gt;L&apos;accès aux caméras sera limité à ce nom d&apos;utilisateur et à ce mot de passe !</translation>
    </message>
    <message>
        <source>Do you really want to change the access information for all your cameras?</source>
        <translation>Voulez-vous vraiment modifier les informations d&apos;accès de toutes vos caméras ?</translation>
    </message>
    <message>
        <source>Please make sure that you do not forget the new access information!</source>
        <translation>Veillez à ne pas oublier les nouvelles informations d&apos;accès !</translation>
    </message>
    <message>
        <source>The camera password could not be stored safely. The access data of the cameras was not changed.</source>
        <translation>Le mot de passe des caméras n&apos;a pas pu être enregistré de façon sûre. Les données d&apos;accès des caméras n&apos;ont pas été modifiées.</translation>
    </message>
    <message>
        <source>Accept Call</source>
        <translation>Accepter l&apos;appel</translation>
    </message>
    <message>
        <source>Do you want to accept the incoming call from %1?</source>
        <translation>Voulez-vous accepter l&apos;appel entrant de %1 ?</translation>
    </message>
    <message>
        <source>Sorry!&lt;br&gt;You can only use up to %1 cameras in Orvane.</source>
        <translation>Désolé !&lt;br&gt;Vous ne pouvez utiliser que %1 caméras au maximum dans Orvane.</translation>
    </message>
    <message>
        <source>Please deactivate the cameras you want to remove from Orvane!</source>
        <translation>Veuillez désactiver les caméras que vous voulez retirer d&apos;Orvane !</translation>
    </message>
    <message>
        <source>Remove Camera</source>
        <translation>Retirer la caméra</translation>
    </message>
    <message>
        <source>Do you really want to remove the camera &quot;%1&quot; from Orvane?</source>
        <translation>Voulez-vous vraiment retirer la caméra « %1 » d&apos;Orvane ?</translation>
    </message>
    <message>
        <source>You can also restore the configuration to the state the camera had before Orvane reconfigured it.</source>
        <translation>Vous pouvez aussi restaurer la configuration qu&apos;avait la caméra avant qu&apos;Orvane ne la reconfigure.</translation>
    </message>
    <message>
        <source>Do you really want to remove the following camera(s) from Orvane?&lt;br&gt;</source>
        <translation>Voulez-vous vraiment retirer les caméras suivantes d&apos;Orvane ?&lt;br&gt;</translation>
    </message>
    <message>
        <source>You can also restore the configuration to the state the cameras had before Orvane reconfigured them.</source>
        <translation>Vous pouvez aussi restaurer la configuration qu&apos;avaient les caméras avant qu&apos;Orvane ne les reconfigure.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Restore and Remove</source>
        <translation>Restaurer et retirer</translation>
    </message>
    <message>
        <source>TCP Server Error</source>
        <translation>Erreur du serveur TCP</translation>
    </message>
    <message>
        <source>Orvane could not open port %1 on this computer to accept calls from your cameras!</source>
        <translation>Orvane n&apos;a pas pu ouvrir le port %1 sur cet ordinateur pour accepter les appels de vos caméras !</translation>
    </message>
    <message>
        <source>Please check your firewall settings.</source>
        <translation>Veuillez vérifier les réglages de votre pare-feu.</translation>
    </message>
    <message>
        <source>Orvane detected a problem with caching event information.&lt;br&gt;Event histogram information in Player Mode may not be complete.&lt;br&gt;The Recordings Browser may not show all events.</source>
        <translation>Orvane a détecté un problème lors de la mise en cache des informations d&apos;événements.&lt;br&gt;Les histogrammes d&apos;événements du mode lecteur peuvent être incomplets.&lt;br&gt;Le navigateur d&apos;enregistrements peut ne pas afficher tous les événements.</translation>
    </message>
    <message>
        <source>Click OK to save the current image as reference image for heatmap reports. An existing reference image will be replaced.</source>
        <translation>Cliquez sur OK pour enregistrer l&apos;image actuelle comme image de référence pour les rapports de carte de chaleur. Une image de référence existante sera remplacée.</translation>
    </message>
    <message>
        <source>Click OK to delete the current reference image.</source>
        <translation>Cliquez sur OK pour supprimer l&apos;image de référence actuelle.</translation>
    </message>
    <message>
        <source>Error occurred while saving the reference image!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement de l&apos;image de référence !</translation>
    </message>
    <message>
        <source>Error occurred while deleting the reference image!</source>
        <translation>Une erreur s&apos;est produite lors de la suppression de l&apos;image de référence !</translation>
    </message>
    <message>
        <source>Privacy Mode</source>
        <translation>Mode confidentialité</translation>
    </message>
    <message>
        <source>The following Velmora IP cameras could not be set to Privacy Mode.&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu passer en mode confidentialité.&lt;br&gt;</translation>
    </message>
    <message>
        <source>The Privacy Mode could not be unlocked for the following Velmora IP cameras.&lt;br&gt;</source>
        <translation>Le mode confidentialité n&apos;a pas pu être levé pour les caméras IP Velmora suivantes.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please try again.</source>
        <translation>Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The doorbell settings could not be configured!&lt;br&gt;Please try again.</source>
        <translation>Les réglages de la sonnette n&apos;ont pas pu être configurés !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The following camera(s) do not have the required firmware version %1:&lt;br&gt;</source>
        <translation>Les caméras suivantes n&apos;ont pas la version de firmware requise %1 :&lt;br&gt;</translation>
    </message>
    <message>
        <source>Version Hint</source>
        <translation>Remarque sur la version</translation>
    </message>
    <message>
        <source>Orvane will operate with limited features!</source>
        <translation>Orvane fonctionnera avec des fonctions limitées !</translation>
    </message>
    <message>
        <source>Do you really want to write the current configuration(s) to the camera&apos;s permanent memory?</source>
        <translation>Voulez-vous vraiment écrire la ou les configurations actuelles dans la mémoire permanente de la caméra ?</translation>
    </message>
    <message>
        <source>Do you really want to restore the latest camera configuration(s)?</source>
        <translation>Voulez-vous vraiment restaurer la ou les dernières configurations de la caméra ?</translation>
    </message>
    <message>
        <source>Camera name</source>
        <translation>Nom de la caméra</translation>
    </message>
    <message>
        <source>Please enter the camera name:</source>
        <translation>Veuillez saisir le nom de la caméra :</translation>
    </message>
    <message>
        <source>A valid camera network name (host name) must not be longer than 22 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos; and &apos;-&apos;.</source>
        <translation>Un nom réseau (nom d&apos;hôte) de caméra valide compte au plus 22 caractères et ne peut contenir que les caractères &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos; et &apos;-&apos;.</translation>
    </message>
    <message>
        <source>You have entered an invalid camera network name.</source>
        <translation>Vous avez saisi un nom réseau de caméra non valide.</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>Nom de la caméra</translation>
    </message>
    <message>
        <source>You have entered an invalid camera network name.&lt;br&gt;Continue anyway and use&lt;br&gt;&quot;%1&quot; as local and&lt;br&gt;&quot;%2&quot; as network name?</source>
        <translation>Vous avez saisi un nom réseau de caméra non valide.&lt;br&gt;Continuer quand même et utiliser&lt;br&gt;« %1 » comme nom local et&lt;br&gt;« %2 » comme nom réseau ?</translation>
    </message>
    <message>
        <source>Backup Failure</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Unable to create a backup for the following Velmora IP cameras!&lt;br&gt;</source>
        <translation>Impossible de créer une sauvegarde pour les caméras IP Velmora suivantes !&lt;br&gt;</translation>
    </message>
    <message>
        <source>Unable to restore all backups of the camera configurations!&lt;br&gt;Please check if all cameras are accessible.</source>
        <translation>Impossible de restaurer toutes les sauvegardes des configurations des caméras !&lt;br&gt;Veuillez vérifier que toutes les caméras sont accessibles.</translation>
    </message>
    <message>
        <source>The following Velmora IP cameras have been reset to the state the cameras had before Orvane reconfigured them.&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes ont été ramenées à l&apos;état qu&apos;elles avaient avant qu&apos;Orvane ne les reconfigure.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Do you want to reboot the cameras to apply the reset?</source>
        <translation>Voulez-vous redémarrer les caméras pour appliquer la réinitialisation ?</translation>
    </message>
    <message>
        <source>Camera Reset</source>
        <translation>Réinitialisation des caméras</translation>
    </message>
    <message>
        <source>The cameras will reboot now and will be removed from Orvane!</source>
        <translation>Les caméras vont maintenant redémarrer et seront retirées d&apos;Orvane !</translation>
    </message>
    <message>
        <source>The following Velmora IP cameras could not be reset to the state the cameras had before Orvane reconfigured them.&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu être ramenées à l&apos;état qu&apos;elles avaient avant qu&apos;Orvane ne les reconfigure.&lt;br&gt;</translation>
    </message>
    <message>
        <source>Reset Failure</source>
        <translation>Échec de la réinitialisation</translation>
    </message>
    <message>
        <source>Another camera operation is still running. Please try again when it has finished.</source>
        <translation>Une autre opération sur une caméra est encore en cours. Veuillez réessayer lorsqu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>Configuration Failure</source>
        <translation>Échec de la configuration</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu être configurées !&lt;br&gt;</translation>
    </message>
    <message>
        <source>Camera Reboot</source>
        <translation>Redémarrage des caméras</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) need to be rebooted to apply the changes:&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes doivent être redémarrées pour appliquer les modifications :&lt;br&gt;</translation>
    </message>
    <message>
        <source>Reboot Failure</source>
        <translation>Échec du redémarrage</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be accessed after rebooting and waiting for a sufficient amount of time!&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;étaient pas accessibles après le redémarrage, malgré une attente suffisante !&lt;br&gt;</translation>
    </message>
    <message>
        <source>The Panorama View Configuration mode of camera %1 is active.
Orvane will operate with limited features.
You can configure this Panorama mode as follows: Activate &apos;Image Formats and Views&apos; and click on &apos;Panorama Installation&apos;.</source>
        <translation>Le mode de configuration de la vue panoramique de la caméra %1 est actif.
Orvane fonctionnera avec des fonctions limitées.
Pour configurer ce mode panoramique : activez &apos;Formats d&apos;image et vues&apos; et cliquez sur &apos;Installation panoramique&apos;.</translation>
    </message>
    <message>
        <source>The system time of your camera differs from your local computer&apos;s time.&lt;br&gt;You should check the time synchronization settings in the &apos;Camera Options&apos; dialog.</source>
        <translation>L&apos;heure système de votre caméra diffère de l&apos;heure de votre ordinateur local.&lt;br&gt;Vous devriez vérifier les réglages de synchronisation de l&apos;heure dans la boîte de dialogue &apos;Options de la caméra&apos;.</translation>
    </message>
    <message>
        <source>%1 F/s</source>
        <translation>%1 i/s</translation>
    </message>
    <message>
        <source>Recording Error</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The camera %1 signals a problem when recording images!</source>
        <translation>La caméra %1 signale un problème lors de l&apos;enregistrement des images !</translation>
    </message>
    <message>
        <source>Please check your configuration!</source>
        <translation>Veuillez vérifier votre configuration !</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>When animated, Orvane is caching event information of your camera.</source>
        <translation>Lorsqu&apos;il est animé, Orvane met en cache les informations d&apos;événements de votre caméra.</translation>
    </message>
    <message numerus="yes">
        <source>%n door(s) will be opened.</source>
        <translation>
            <numerusform>%n porte sera ouverte.</numerusform>
            <numerusform>%n portes seront ouvertes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Open Door</source>
        <translation>Ouvrir la porte</translation>
    </message>
    <message>
        <source>Do you really want to open the door?</source>
        <translation>Voulez-vous vraiment ouvrir la porte ?</translation>
    </message>
    <message>
        <source>Doorbell recording activated!</source>
        <translation>Enregistrement sur sonnerie activé !</translation>
    </message>
    <message>
        <source>Doorbell recording deactivated!</source>
        <translation>Enregistrement sur sonnerie désactivé !</translation>
    </message>
    <message>
        <source>Current resolution is: </source>
        <translation>Résolution actuelle : </translation>
    </message>
    <message>
        <source>Set resolution to: </source>
        <translation>Régler la résolution sur : </translation>
    </message>
    <message>
        <source>SHARPNESS</source>
        <translation>NETTETÉ</translation>
    </message>
    <message>
        <source>BRIGHTNESS</source>
        <translation>LUMINOSITÉ</translation>
    </message>
    <message>
        <source>BACKLIGHT</source>
        <translation>CONTRE-JOUR</translation>
    </message>
    <message>
        <source>SATURATION</source>
        <translation>SATURATION</translation>
    </message>
    <message>
        <source>No views stored!</source>
        <translation>Aucune vue enregistrée !</translation>
    </message>
    <message>
        <source>Do you really want to start the selected &quot;Auto Move&quot; action?</source>
        <translation>Voulez-vous vraiment lancer l&apos;action « Auto Move » sélectionnée ?</translation>
    </message>
    <message>
        <source>Note that the display mode will be changed to &quot;%1&quot; to execute this action.</source>
        <translation>Notez que le mode d&apos;affichage passera à « %1 » pour exécuter cette action.</translation>
    </message>
    <message>
        <source>Automove</source>
        <translation>Automove</translation>
    </message>
    <message>
        <source>Sorry! You cannot use PTZ features for Panorama views.</source>
        <translation>Désolé ! Vous ne pouvez pas utiliser les fonctions PTZ pour les vues panoramiques.</translation>
    </message>
    <message>
        <source>PTZ Failure</source>
        <translation>Échec PTZ</translation>
    </message>
    <message>
        <source>Please update your camera software.</source>
        <translation>Veuillez mettre à jour le logiciel de votre caméra.</translation>
    </message>
    <message>
        <source>Camera PTZ activated!</source>
        <translation>PTZ de la caméra activé !</translation>
    </message>
    <message>
        <source>Camera PTZ deactivated!</source>
        <translation>PTZ de la caméra désactivé !</translation>
    </message>
    <message>
        <source>Recording activated!</source>
        <translation>Enregistrement activé !</translation>
    </message>
    <message>
        <source>Recording deactivated!</source>
        <translation>Enregistrement désactivé !</translation>
    </message>
    <message>
        <source>Video motion detection activated!</source>
        <translation>Détection de mouvement vidéo activée !</translation>
    </message>
    <message>
        <source>Video motion detection deactivated!</source>
        <translation>Détection de mouvement vidéo désactivée !</translation>
    </message>
    <message>
        <source>PIR detection activated!</source>
        <translation>Détection PIR activée !</translation>
    </message>
    <message>
        <source>PIR detection deactivated!</source>
        <translation>Détection PIR désactivée !</translation>
    </message>
    <message>
        <source>Noise detection activated!</source>
        <translation>Détection de bruit activée !</translation>
    </message>
    <message>
        <source>Noise detection deactivated!</source>
        <translation>Détection de bruit désactivée !</translation>
    </message>
    <message>
        <source>Signal input detection activated!</source>
        <translation>Détection d&apos;entrée de signal activée !</translation>
    </message>
    <message>
        <source>Signal input detection deactivated!</source>
        <translation>Détection d&apos;entrée de signal désactivée !</translation>
    </message>
    <message>
        <source>Temperature detection activated!</source>
        <translation>Détection de température activée !</translation>
    </message>
    <message>
        <source>Temperature detection deactivated!</source>
        <translation>Détection de température désactivée !</translation>
    </message>
    <message>
        <source>Illumination detection activated!</source>
        <translation>Détection de luminosité activée !</translation>
    </message>
    <message>
        <source>Illumination detection deactivated!</source>
        <translation>Détection de luminosité désactivée !</translation>
    </message>
    <message>
        <source>Sound notification deactivated!</source>
        <translation>Notification sonore désactivée !</translation>
    </message>
    <message>
        <source>Sound notification activated: </source>
        <translation>Notification sonore activée : </translation>
    </message>
    <message>
        <source>You have not yet configured an e-mail server for your cameras.&lt;br&gt;Do you want to apply your changes and configure a server now?</source>
        <translation>Vous n&apos;avez pas encore configuré de serveur de messagerie pour vos caméras.&lt;br&gt;Voulez-vous appliquer vos modifications et configurer un serveur maintenant ?</translation>
    </message>
    <message>
        <source>Do you want to apply your changes and configure the VoIP settings now?</source>
        <translation>Voulez-vous appliquer vos modifications et configurer les paramètres VoIP maintenant ?</translation>
    </message>
    <message>
        <source>VoIP Settings</source>
        <translation>Paramètres VoIP</translation>
    </message>
    <message>
        <source>You have not yet configured any VoIP settings for your cameras.</source>
        <translation>Vous n&apos;avez pas encore configuré de paramètres VoIP pour vos caméras.</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Enregistrement sur événement</translation>
    </message>
    <message>
        <source>You have not yet enabled any event to trigger event recording.</source>
        <translation>Vous n&apos;avez encore activé aucun événement pour déclencher l&apos;enregistrement sur événement.</translation>
    </message>
    <message>
        <source>You could e.g. enable video motion detection and define some video motion windows to trigger an event recording.</source>
        <translation>Vous pourriez par exemple activer la détection de mouvement vidéo et définir quelques fenêtres de mouvement vidéo pour déclencher un enregistrement sur événement.</translation>
    </message>
    <message>
        <source>Phone notification deactivated!</source>
        <translation>Notification téléphonique désactivée !</translation>
    </message>
    <message>
        <source>Please select a phone number to be called when detecting an event:</source>
        <translation>Veuillez choisir un numéro de téléphone à appeler lors d&apos;un événement :</translation>
    </message>
    <message>
        <source>Please enter a name and IP address separated by &apos;@&apos; to be called when detecting an event:</source>
        <translation>Veuillez saisir un nom et une adresse IP séparés par &apos;@&apos; à appeler lors d&apos;un événement :</translation>
    </message>
    <message>
        <source>(e.g. hall@192.168.0.20 or porch@doorphone.local)</source>
        <translation>(par ex. hall@192.168.0.20 ou porch@doorphone.local)</translation>
    </message>
    <message>
        <source>Phone notification activated!</source>
        <translation>Notification téléphonique activée !</translation>
    </message>
    <message>
        <source>E-mail notification deactivated!</source>
        <translation>Notification par e-mail désactivée !</translation>
    </message>
    <message>
        <source>Please enter an address to send an e-mail to:</source>
        <translation>Veuillez saisir une adresse à laquelle envoyer un e-mail :</translation>
    </message>
    <message>
        <source>E-mail notification activated!</source>
        <translation>Notification par e-mail activée !</translation>
    </message>
    <message>
        <source>No web browser was found to show the camera&apos;s web page:
%1

Please install a web browser.</source>
        <translation>Aucun navigateur web n&apos;a été trouvé pour afficher la page web de la caméra :
%1

Veuillez installer un navigateur web.</translation>
    </message>
    <message>
        <source>Do you want to apply the privacy mode also to your door station(s)?</source>
        <translation>Voulez-vous appliquer aussi le mode confidentialité à votre ou vos portiers vidéo ?</translation>
    </message>
    <message>
        <source>Please note that this will completely disable the door station(s). Ringing, message recording and keyless entry will be deactivated as well.</source>
        <translation>Veuillez noter que cela désactivera complètement le ou les portiers vidéo. La sonnerie, l&apos;enregistrement des messages et l&apos;accès sans clé seront également désactivés.</translation>
    </message>
    <message>
        <source>Please try a different user name and password combination as this one is not safe!</source>
        <translation>Veuillez essayer une autre combinaison de nom d&apos;utilisateur et de mot de passe, celle-ci n&apos;est pas sûre !</translation>
    </message>
    <message>
        <source>The access data could not be stored safely, so no camera was locked.&lt;br&gt;Please try again.</source>
        <translation>Les données d&apos;accès n&apos;ont pas pu être enregistrées en sécurité, aucune caméra n&apos;a donc été verrouillée.&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The access to your cameras may have been restricted by another Orvane installation.&lt;br&gt;Please enter user name and password to unlock the access restriction.</source>
        <translation>L&apos;accès à vos caméras a peut-être été restreint par une autre installation d&apos;Orvane.&lt;br&gt;Veuillez saisir le nom d&apos;utilisateur et le mot de passe pour lever la restriction d&apos;accès.</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droit</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Les fenêtres d&apos;exposition ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;, &apos;Normal&apos; ou &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Les fenêtres d&apos;exposition ne peuvent pas être modifiées !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Les fenêtres d&apos;exposition ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Les fenêtres d&apos;exposition de l&apos;objectif %1 ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de l&apos;objectif %1 dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;, &apos;Normal&apos; ou &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Exposure windows cannot be edited!
Please switch either to the left or to the right sensor.</source>
        <translation>Les fenêtres d&apos;exposition ne peuvent pas être modifiées !
Veuillez passer au capteur gauche ou au capteur droit.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Les zones d&apos;image masquées ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;, &apos;Normal&apos; ou &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Les zones d&apos;image masquées ne peuvent pas être modifiées !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Les zones d&apos;image masquées ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Les zones d&apos;image masquées ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de l&apos;objectif %1 dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;, &apos;Normal&apos; ou &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Obscured image areas cannot be edited!
Please switch either to the left or to the right sensor.</source>
        <translation>Les zones d&apos;image masquées ne peuvent pas être modifiées !
Veuillez passer au capteur gauche ou au capteur droit.</translation>
    </message>
    <message>
        <source>Draw rectangles to define obscured image areas!</source>
        <translation>Dessinez des rectangles pour définir les zones d&apos;image masquées !</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;, &apos;Normal&apos; ou &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;, &apos;Normal&apos;, or &apos;Panorama&apos;.</source>
        <translation>Les fenêtres de détection de mouvement de l&apos;objectif %1 ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de l&apos;objectif %1 dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;, &apos;Normal&apos; ou &apos;Panorama&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch either to the left or to the right sensor.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez passer au capteur gauche ou au capteur droit.</translation>
    </message>
    <message>
        <source>Normal Mode: Operation activated based on normal settings!</source>
        <translation>Mode normal : fonctionnement activé selon les réglages normaux !</translation>
    </message>
    <message>
        <source>Alarm Planner Mode: Operation activated based on Alarm Planner settings!</source>
        <translation>Mode planificateur d&apos;alarmes : fonctionnement activé selon les réglages du planificateur d&apos;alarmes !</translation>
    </message>
    <message>
        <source>Switched Off Mode: Recording deactivated!</source>
        <translation>Mode désactivé : enregistrement désactivé !</translation>
    </message>
    <message>
        <source>Manual Alarm: Continuous recording activated!</source>
        <translation>Alarme manuelle : enregistrement continu activé !</translation>
    </message>
    <message>
        <source>Manual Alarm: Continuous recording extended!</source>
        <translation>Alarme manuelle : enregistrement continu prolongé !</translation>
    </message>
    <message>
        <source>Manual Alarm: Continuous recording!</source>
        <translation>Alarme manuelle : enregistrement continu !</translation>
    </message>
    <message>
        <source>Manual Alarm Off: </source>
        <translation>Alarme manuelle désactivée : </translation>
    </message>
    <message>
        <source>Draw a rectangle within the left or the right window to define a custom size!</source>
        <translation>Dessinez un rectangle dans la fenêtre de gauche ou de droite pour définir une taille personnalisée !</translation>
    </message>
    <message>
        <source>Draw a rectangle to define a custom size!</source>
        <translation>Dessinez un rectangle pour définir une taille personnalisée !</translation>
    </message>
    <message>
        <source>Image settings reset to default values!</source>
        <translation>Réglages de l&apos;image remis aux valeurs par défaut !</translation>
    </message>
    <message>
        <source>Right Lens</source>
        <translation>Objectif droit</translation>
    </message>
    <message>
        <source>Left Lens</source>
        <translation>Objectif gauche</translation>
    </message>
    <message>
        <source>Both Lenses</source>
        <translation>Les deux objectifs</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Subview %1</source>
        <translation>Sous-vue %1</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>TqAnalytics detection area cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>La zone de détection TqAnalytics ne peut pas être modifiée !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics detection area cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>La zone de détection TqAnalytics ne peut pas être modifiée !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics detection area of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>La zone de détection TqAnalytics de l&apos;objectif %1 ne peut pas être modifiée !
Veuillez régler le mode d&apos;affichage de l&apos;objectif %1 dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Les lignes de comptage TqAnalytics ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Les lignes de comptage TqAnalytics ne peuvent pas être modifiées !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>Les lignes de comptage TqAnalytics de l&apos;objectif %1 ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de l&apos;objectif %1 dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics minimum object size cannot be edited!
Please switch the camera display mode in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>La taille minimale d&apos;objet TqAnalytics ne peut pas être modifiée !
Veuillez régler le mode d&apos;affichage de la caméra dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics minimum object size cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>La taille minimale d&apos;objet TqAnalytics ne peut pas être modifiée !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>TqAnalytics minimum object size of %1 lens cannot be edited!
Please switch the camera display mode of the %1 lens in &apos;Image Formats and Views&apos; to &apos;Full Image&apos;.</source>
        <translation>La taille minimale d&apos;objet TqAnalytics de l&apos;objectif %1 ne peut pas être modifiée !
Veuillez régler le mode d&apos;affichage de l&apos;objectif %1 dans &apos;Formats d&apos;image et vues&apos; sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>Configure TqAnalytics detection area!</source>
        <translation>Configurez la zone de détection TqAnalytics !</translation>
    </message>
    <message>
        <source>TqAnalytics detection area configured!</source>
        <translation>Zone de détection TqAnalytics configurée !</translation>
    </message>
    <message>
        <source>Configure TqAnalytics counting lines!</source>
        <translation>Configurez les lignes de comptage TqAnalytics !</translation>
    </message>
    <message>
        <source>TqAnalytics counting lines configured!</source>
        <translation>Lignes de comptage TqAnalytics configurées !</translation>
    </message>
    <message>
        <source>Configure TqAnalytics object size!</source>
        <translation>Configurez la taille d&apos;objet TqAnalytics !</translation>
    </message>
    <message>
        <source>TqAnalytics object size configured!</source>
        <translation>Taille d&apos;objet TqAnalytics configurée !</translation>
    </message>
    <message>
        <source>Line%1</source>
        <comment>Refers to counting line</comment>
        <translation>Ligne%1</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>North orientation set!</source>
        <translation>Orientation nord définie !</translation>
    </message>
    <message>
        <source>Do you want to adjust the Orvane layout according to the selected &quot;%1&quot; display mode?</source>
        <translation>Voulez-vous adapter la disposition d’Orvane au mode d’affichage « %1 » sélectionné ?</translation>
    </message>
    <message>
        <source>Switch Layout</source>
        <translation>Changer de disposition</translation>
    </message>
    <message>
        <source>No e-mail server configured: e-mail notification deactivated!</source>
        <translation>Aucun serveur de messagerie configuré : notification par e-mail désactivée !</translation>
    </message>
    <message>
        <source>Another program on this computer uses this port already (the system reports: address already in use). Quit that program, for example a second Orvane, and start Orvane again.</source>
        <translation>Un autre programme de cet ordinateur utilise déjà ce port (le système signale : adresse déjà utilisée). Quittez ce programme, par exemple un second Orvane, puis redémarrez Orvane.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En direct</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Enregistrements</translation>
    </message>
    <message>
        <source>The camera %1 is already in use. The main window shows the cameras activated in View &gt; Organisation Mode.</source>
        <translation>La caméra %1 est déjà en service. La fenêtre principale affiche les caméras activées dans Affichage &gt; Mode organisation.</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) refuse the user name and password stored for them and were not rebooted. Please enter them again in the cameras&apos; settings.&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes refusent le nom d&apos;utilisateur et le mot de passe enregistrés pour elles et n&apos;ont pas été redémarrées. Veuillez les saisir à nouveau dans les réglages des caméras.&lt;br&gt;</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it, so the door stays shut. Please enter them again in the camera&apos;s settings.</source>
        <translation>%1 refuse le nom d&apos;utilisateur et le mot de passe enregistrés pour elle, la porte reste donc fermée. Veuillez les saisir à nouveau dans les réglages de la caméra.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it, so its light stays as it was. Please enter them again in the camera&apos;s settings.</source>
        <translation>%1 refuse le nom d&apos;utilisateur et le mot de passe enregistrés pour elle, son éclairage reste donc inchangé. Veuillez les saisir à nouveau dans les réglages de la caméra.</translation>
    </message>
</context>
<context>
    <name>OwnFoldersCheck</name>
    <message>
        <source>%1
belongs to the user %2.</source>
        <translation>%1
appartient à l&apos;utilisateur %2.</translation>
    </message>
    <message>
        <source>%1
is yours, but others may write into it (its permissions are %2).</source>
        <translation>%1
vous appartient, mais d&apos;autres peuvent y écrire (ses droits sont %2).</translation>
    </message>
    <message>
        <source>%1 keeps its files only in folders that are yours alone, and these are not:

%2

Another user could replace the cameras, the settings or the key of the stored passwords there, or put a key of theirs in its place. Make each folder yours and writable by you alone, or move it aside so that %1 makes it anew, then start %1 again.</source>
        <translation>%1 ne garde ses fichiers que dans des dossiers qui sont à vous seul, et ceux-ci ne le sont pas :

%2

Un autre utilisateur pourrait y remplacer les caméras, les paramètres ou la clé des mots de passe enregistrés, ou mettre une clé à lui à sa place. Faites de chaque dossier le vôtre, modifiable par vous seul, ou déplacez-le pour que %1 le crée à nouveau, puis redémarrez %1.</translation>
    </message>
    <message>
        <source>%1
is yours, but entries of its access control list let others write into it (%2).</source>
        <translation>%1
vous appartient, mais des entrées de sa liste de contrôle d&apos;accès permettent à d&apos;autres d&apos;y écrire (%2).</translation>
    </message>
    <message>
        <source>%1
is yours, but its group %2 may write into it, and other users are in that group (its permissions are %3).</source>
        <translation>%1
vous appartient, mais son groupe %2 peut y écrire, et d&apos;autres utilisateurs sont dans ce groupe (ses droits sont %3).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Guest</source>
        <translation>Invité</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Obscure Image Area off</source>
        <translation>Masquage des zones d&apos;image désactivé</translation>
    </message>
    <message>
        <source>Draw rectangles to define custom video motion windows!</source>
        <translation>Dessinez des rectangles pour définir vos propres fenêtres de détection de mouvement !</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch to Full Image.</source>
        <translation>La taille personnalisée ne peut pas être modifiée !
Veuillez passer en image entière.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch left lens to Full Image.</source>
        <translation>La taille personnalisée ne peut pas être modifiée !
Veuillez passer l&apos;objectif gauche en image entière.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch right lens to Full Image.</source>
        <translation>La taille personnalisée ne peut pas être modifiée !
Veuillez passer l&apos;objectif droit en image entière.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch both lenses to Full Image.</source>
        <translation>La taille personnalisée ne peut pas être modifiée !
Veuillez passer les deux objectifs en image entière.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>La taille personnalisée ne peut pas être modifiée !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>West</source>
        <translation>Ouest</translation>
    </message>
    <message>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <source>Video motion windows of %1 lens cannot be edited!
Please switch the display mode of the %1 lens to a single view display mode.</source>
        <translation>Les fenêtres de détection de mouvement de l&apos;objectif %1 ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de l&apos;objectif %1 sur une vue unique.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch to a single view display mode.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez passer à un mode d&apos;affichage à vue unique.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch &apos;Image Formats and Views &gt; Application Subviews&apos; to &apos;All&apos;.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez régler &apos;Formats d&apos;image et vues &gt; Sous-vues de l&apos;application&apos; sur &apos;Toutes&apos;.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please switch the camera display mode to &apos;Full Image&apos;.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez régler le mode d&apos;affichage de la caméra sur &apos;Image entière&apos;.</translation>
    </message>
    <message>
        <source>Custom size cannot be edited!
Please switch to either the left or the right lens.</source>
        <translation>La taille personnalisée ne peut pas être modifiée !
Veuillez passer soit à l&apos;objectif gauche, soit à l&apos;objectif droit.</translation>
    </message>
    <message>
        <source>Video motion windows cannot be edited!
Please Zoom to Fit (Ctrl-#) before entering Alarm Planner
or update your firmware to a version greater than 4.0.7.9.</source>
        <translation>Les fenêtres de détection de mouvement ne peuvent pas être modifiées !
Veuillez choisir « Ajuster » (Ctrl-#) avant d&apos;ouvrir le planificateur d&apos;alarmes
ou mettre à jour le firmware vers une version supérieure à 4.0.7.9.</translation>
    </message>
</context>
<context>
    <name>SIPWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>SIP user name:</source>
        <translation>Nom d&apos;utilisateur SIP :</translation>
    </message>
    <message>
        <source>Please enter the user name you have been given by your SIP provider.&lt;br&gt;This is usually the left part of your SIP address (to the left of the &apos;@&apos; character).</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur fourni par votre opérateur SIP.&lt;br&gt;Il s&apos;agit en général de la partie gauche de votre adresse SIP (à gauche du caractère &apos;@&apos;).</translation>
    </message>
    <message>
        <source>Local account:</source>
        <translation>Compte local :</translation>
    </message>
    <message>
        <source>SIP ID:</source>
        <translation>ID SIP :</translation>
    </message>
    <message>
        <source>ID for registration at your SIP provider.&lt;br&gt;You can leave this field empty, since the ID is usually the same as your user name.</source>
        <translation>ID d&apos;enregistrement auprès de votre opérateur SIP.&lt;br&gt;Vous pouvez laisser ce champ vide, car l&apos;ID est en général identique à votre nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>SIP password:</source>
        <translation>Mot de passe SIP :</translation>
    </message>
    <message>
        <source>Password for registration at your SIP provider</source>
        <translation>Mot de passe d&apos;enregistrement auprès de votre opérateur SIP</translation>
    </message>
    <message>
        <source>Registrar:</source>
        <translation>Registrar :</translation>
    </message>
    <message>
        <source>Use as outbound proxy</source>
        <translation>Utiliser comme proxy sortant</translation>
    </message>
    <message>
        <source>The registrar is used as the default SIP proxy for all outbound calls</source>
        <translation>Le registrar est utilisé comme proxy SIP par défaut pour tous les appels sortants</translation>
    </message>
    <message>
        <source>SIP address:</source>
        <translation>Adresse SIP :</translation>
    </message>
</context>
<context>
    <name>SecretKeyCheck</name>
    <message>
        <source>The key file that opens the stored passwords is missing:
%1</source>
        <translation>Le fichier de clé qui ouvre les mots de passe enregistrés est introuvable :
%1</translation>
    </message>
    <message>
        <source>The key file that opens the stored passwords is damaged or cannot be read:
%1</source>
        <translation>Le fichier de clé qui ouvre les mots de passe enregistrés est endommagé ou illisible :
%1</translation>
    </message>
    <message>
        <source>The key file does not open the stored passwords: it is another computer&apos;s or was replaced:
%1</source>
        <translation>Le fichier de clé n&apos;ouvre pas les mots de passe enregistrés : il provient d&apos;un autre ordinateur ou a été remplacé :
%1</translation>
    </message>
    <message>
        <source>Passwords entered from now on are sealed with a new key file.</source>
        <translation>Les mots de passe saisis à partir de maintenant sont scellés avec un nouveau fichier de clé.</translation>
    </message>
    <message>
        <source>A damaged key file is never replaced: no new password can be stored until it is removed.</source>
        <translation>Un fichier de clé endommagé n&apos;est jamais remplacé : aucun nouveau mot de passe ne peut être enregistré tant qu&apos;il n&apos;est pas supprimé.</translation>
    </message>
    <message>
        <source>Passwords entered from now on are sealed with this key file.</source>
        <translation>Les mots de passe saisis à partir de maintenant sont scellés avec ce fichier de clé.</translation>
    </message>
    <message>
        <source>Without it, the cameras&apos; logins, the other stored passwords and the saved state of the simulated cameras cannot be opened. Nothing has been changed: put the right key file back and start again, or start without the stored passwords. They are then kept as they are and open again once the right key file is back, as long as no new ones are entered in their place.</source>
        <translation>Sans lui, les identifiants des caméras, les autres mots de passe enregistrés et l&apos;état enregistré des caméras simulées ne peuvent pas être ouverts. Rien n&apos;a été modifié : remettez le bon fichier de clé en place et redémarrez, ou démarrez sans les mots de passe enregistrés. Ils sont alors conservés tels quels et s&apos;ouvrent de nouveau dès que le bon fichier de clé est revenu, tant qu&apos;aucun nouveau n&apos;est saisi à leur place.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Start Without the Stored Passwords</source>
        <translation>Démarrer sans les mots de passe enregistrés</translation>
    </message>
    <message>
        <source>The key file that seals the stored passwords belongs to the user %2, not to you:
%1</source>
        <translation>Le fichier de clé qui scelle les mots de passe enregistrés appartient à l&apos;utilisateur %2, pas à vous :
%1</translation>
    </message>
    <message>
        <source>Other users may read or change the key file that seals the stored passwords (its permissions are %2):
%1</source>
        <translation>D&apos;autres utilisateurs peuvent lire ou modifier le fichier de clé qui scelle les mots de passe enregistrés (ses droits sont %2) :
%1</translation>
    </message>
    <message>
        <source>A key file that is not yours alone is never used: whoever can read or replace it could open every password sealed with it. Nothing has been changed. Remove that file (a new key is made when a password is next stored), or, if it is yours and nobody else can have read it, make it readable and writable by you alone; then start again. Started without the stored passwords, no password can be stored or opened until then.</source>
        <translation>Un fichier de clé qui n&apos;est pas à vous seul n&apos;est jamais utilisé : quiconque peut le lire ou le remplacer pourrait ouvrir chaque mot de passe scellé avec lui. Rien n&apos;a été modifié. Supprimez ce fichier (une nouvelle clé est créée au prochain enregistrement d&apos;un mot de passe), ou, s&apos;il vous appartient et que personne d&apos;autre n&apos;a pu le lire, rendez-le lisible et modifiable par vous seul ; puis redémarrez. Démarré sans les mots de passe enregistrés, aucun mot de passe ne peut être enregistré ni ouvert d&apos;ici là.</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>it holds NUL bytes</source>
        <translation>il contient des octets NUL</translation>
    </message>
    <message>
        <source>it is not in the program&apos;s format</source>
        <translation>il n&apos;est pas au format du programme</translation>
    </message>
    <message>
        <source>The settings file %1 was missing or empty, though the device store holds cameras. The users&apos; passwords, the automatic logon, the cameras&apos; access data and the preferences were lost with it.
At this start nobody is logged on automatically, and the automatic logon is off: log on, then set the passwords and the automatic logon again under Preferences.</source>
        <translation>Le fichier de paramètres %1 manquait ou était vide, alors que la base des appareils contient des caméras. Les mots de passe des utilisateurs, l&apos;authentification automatique, les données d&apos;accès des caméras et les préférences ont été perdus avec lui.
À ce démarrage, personne n&apos;est connecté automatiquement, et l&apos;authentification automatique est désactivée : connectez-vous, puis définissez de nouveau les mots de passe et l&apos;authentification automatique dans les Préférences.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2) and cannot be set aside, so it is read as it is.
At this start nobody is logged on automatically: log on, then check the passwords and the automatic logon under Preferences.</source>
        <translation>Le fichier de paramètres %1 est endommagé (%2) et ne peut pas être mis de côté ; il est donc lu tel quel.
À ce démarrage, personne n&apos;est connecté automatiquement : connectez-vous, puis vérifiez les mots de passe et l&apos;authentification automatique dans les Préférences.</translation>
    </message>
    <message>
        <source>the passwords of %1, who log on without one until one is set</source>
        <translation>les mots de passe de %1, qui se connectent sans mot de passe jusqu&apos;à ce qu&apos;un mot de passe soit défini</translation>
    </message>
    <message>
        <source>the automatic logon, which is off until it is set again</source>
        <translation>l&apos;authentification automatique, désactivée jusqu&apos;à ce qu&apos;elle soit de nouveau définie</translation>
    </message>
    <message>
        <source>the cameras&apos; access data</source>
        <translation>les données d&apos;accès des caméras</translation>
    </message>
    <message>
        <source>the preferences that stood after the damage</source>
        <translation>les préférences qui se trouvaient après l&apos;endroit endommagé</translation>
    </message>
    <message>
        <source>The settings file %1 was damaged (%2). It was kept beside it as %3; what stood before the damage is read.
Not in what was read: %4.
At this start nobody is logged on automatically: log on, then set again under Preferences what is missing.</source>
        <translation>Le fichier de paramètres %1 était endommagé (%2). Il a été conservé à côté sous le nom %3 ; ce qui se trouvait avant l&apos;endroit endommagé est lu.
Absent de ce qui a été lu : %4.
À ce démarrage, personne n&apos;est connecté automatiquement : connectez-vous, puis définissez de nouveau dans les Préférences ce qui manque.</translation>
    </message>
    <message>
        <source>The settings file %1 was cut short or empty. Its last whole version, which the program kept, was put back in its place: nothing of it was lost.</source>
        <translation>Le fichier de paramètres %1 était tronqué ou vide. Sa dernière version complète, que le programme avait conservée, a été remise à sa place : rien n&apos;en a été perdu.</translation>
    </message>
</context>
<context>
    <name>Soundlist</name>
    <message>
        <source>Space left on device: </source>
        <translation>Espace libre sur l&apos;appareil : </translation>
    </message>
    <message>
        <source>Synchronizing data with camera...</source>
        <translation>Synchronisation des données avec la caméra...</translation>
    </message>
    <message>
        <source>An error occured!</source>
        <translation>Une erreur s&apos;est produite !</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Record...</source>
        <translation>Enregistrer...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
</context>
<context>
    <name>TqAccessPage</name>
    <message>
        <source>Change Camera Access</source>
        <translation>Modifier l&apos;accès aux caméras</translation>
    </message>
    <message>
        <source>Cameras with factory defaults can be accessed using the default user &apos;admin&apos; and the default password. This page of the wizard allows changing both the user and the password for the new cameras.&lt;br&gt;Leave the fields empty in order to keep the user name and password unchanged.</source>
        <translation>Les caméras aux réglages d&apos;usine sont accessibles avec l&apos;utilisateur par défaut &apos;admin&apos; et le mot de passe par défaut. Cette page de l&apos;assistant permet de modifier l&apos;utilisateur et le mot de passe des nouvelles caméras.&lt;br&gt;Laissez les champs vides pour conserver le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Retype Password:</source>
        <translation>Retapez le mot de passe :</translation>
    </message>
    <message>
        <source>If you do not wish to set a user and password now, simply leave the fields below empty.&lt;br&gt;If you would like to replace the existing default user &apos;admin&apos;, enter a user name and password below. %1 will then set the new user name and password for accessing the cameras.</source>
        <translation>Si vous ne souhaitez pas définir d&apos;utilisateur ni de mot de passe maintenant, laissez simplement les champs ci-dessous vides.&lt;br&gt;Si vous souhaitez remplacer l&apos;utilisateur par défaut existant &apos;admin&apos;, saisissez un nom d&apos;utilisateur et un mot de passe ci-dessous. %1 définira alors le nouveau nom d&apos;utilisateur et le nouveau mot de passe d&apos;accès aux caméras.</translation>
    </message>
    <message>
        <source>&lt;br&gt;&lt;br&gt;You have already set a user and password in a previous session of the wizard.&lt;br&gt;If you would like to set the same user now, enter the old password again in the &lt;b&gt;Retype Password&lt;/b&gt; field.&lt;br&gt;Note: You can also set a new user and/or password by overtyping the existing information.</source>
        <translation>&lt;br&gt;&lt;br&gt;Vous avez déjà défini un utilisateur et un mot de passe lors d&apos;une session précédente de l&apos;assistant.&lt;br&gt;Si vous souhaitez définir le même utilisateur maintenant, saisissez de nouveau l&apos;ancien mot de passe dans le champ &lt;b&gt;Retapez le mot de passe&lt;/b&gt;.&lt;br&gt;Remarque : vous pouvez aussi définir un nouvel utilisateur et/ou un nouveau mot de passe en remplaçant les informations existantes.</translation>
    </message>
    <message>
        <source>The user name must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Le nom d&apos;utilisateur ne doit pas être vide !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Le mot de passe ne doit pas être vide !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password and the retyped password do not match!&lt;br&gt;Please try again.</source>
        <translation>Le mot de passe et le mot de passe retapé ne correspondent pas !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>A valid user name must not be shorter than 3 or longer than 16 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un nom d&apos;utilisateur valide compte au moins 3 et au plus 16 caractères et ne peut contenir que les caractères &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; et &apos;_&apos;.</translation>
    </message>
    <message>
        <source>A valid password must not be shorter than 5 or longer than 8 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un mot de passe valide compte au moins 5 et au plus 8 caractères et ne peut contenir que les caractères &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; et &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>TqAddresseesDialog</name>
    <message>
        <source>User Mailbox Assignment</source>
        <translation>Attribution des boîtes aux lettres</translation>
    </message>
    <message>
        <source>Please drag any &lt;b&gt;Personal No.&lt;/b&gt; to a &lt;b&gt;Contact No.&lt;/b&gt;:</source>
        <translation>Veuillez faire glisser un &lt;b&gt;N° personnel&lt;/b&gt; sur un &lt;b&gt;N° de contact&lt;/b&gt; :</translation>
    </message>
</context>
<context>
    <name>TqAddresseesWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Contact No.</source>
        <translation>N° de contact</translation>
    </message>
    <message>
        <source>Personal No.</source>
        <translation>N° personnel</translation>
    </message>
</context>
<context>
    <name>TqApplication</name>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Open Layout...</source>
        <translation>Ouvrir une disposition...</translation>
    </message>
    <message>
        <source>TqHub files (*.tlc)</source>
        <translation>Fichiers TqHub (*.tlc)</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>You are not &lt;b&gt;authenticated&lt;/b&gt; for this operation!</source>
        <translation>Vous n&apos;êtes pas &lt;b&gt;autorisé&lt;/b&gt; à effectuer cette opération.</translation>
    </message>
    <message>
        <source>Open TqPEG Clip...</source>
        <translation>Ouvrir un clip TqPEG...</translation>
    </message>
    <message>
        <source>TqPEG Clips (*.tvc)</source>
        <translation>Clips TqPEG (*.tvc)</translation>
    </message>
    <message>
        <source>Open File-Server Structure...</source>
        <translation>Ouvrir une arborescence de serveur de fichiers...</translation>
    </message>
    <message>
        <source>Tq2wire+ Pairing Tool not found</source>
        <translation>Tq2wire+ Pairing Tool introuvable</translation>
    </message>
    <message>
        <source>Please make sure that at least one of the following files is present: %1</source>
        <translation>Veuillez vous assurer qu&apos;au moins l&apos;un des fichiers suivants est présent : %1</translation>
    </message>
    <message>
        <source>The simulation file of the camera network was refused, so no cameras will be found:
%1</source>
        <translation>Le fichier de simulation du réseau de caméras a été refusé ; aucune caméra ne sera trouvée :
%1</translation>
    </message>
    <message>
        <source>The saved state of the simulated cameras was refused, so they start as they left the factory:
%1</source>
        <translation>L&apos;état enregistré des caméras simulées a été refusé, elles démarrent donc dans leur état d&apos;usine :
%1</translation>
    </message>
    <message>
        <source>The layouts file %1 was refused, so one new window opens instead of the saved ones. The file was left as it is:
%2</source>
        <translation>Le fichier de dispositions %1 a été refusé : une nouvelle fenêtre s’ouvre à la place des fenêtres enregistrées. Le fichier a été laissé tel quel :
%2</translation>
    </message>
    <message>
        <source>%1 is already running for this user.
Only one instance can run at a time: use its window, or end it before starting %1 again.</source>
        <translation>%1 est déjà en cours d&apos;exécution pour cet utilisateur.
Une seule instance peut s&apos;exécuter à la fois : utilisez sa fenêtre, ou quittez-la avant de relancer %1.</translation>
    </message>
    <message>
        <source>%1 cannot create or write its data folder
%2
where it keeps the cameras, the layouts and the event history. Make the folder writable for this user (and see that its disk has room), then start %1 again.</source>
        <translation>%1 ne peut pas créer son dossier de données ni y écrire
%2
C&apos;est là qu&apos;il conserve les caméras, les dispositions et l&apos;historique des événements. Rendez ce dossier accessible en écriture pour cet utilisateur (et veillez à ce que son disque ait de la place), puis relancez %1.</translation>
    </message>
    <message>
        <source>%1 cannot take its lock file
%2
The file system of the data folder does not lock files, so %1 cannot make sure that it runs only once for this user.
Keep the data folder on a disk of this computer, then start %1 again.</source>
        <translation>%1 ne peut pas prendre son fichier de verrou
%2
Le système de fichiers du dossier de données ne verrouille pas les fichiers : %1 ne peut donc pas garantir qu&apos;il ne s&apos;exécute qu&apos;une fois pour cet utilisateur.
Placez le dossier de données sur un disque de cet ordinateur, puis relancez %1.</translation>
    </message>
    <message>
        <source>It is a file of another user (a start as that user, for instance with sudo, leaves one).</source>
        <translation>C&apos;est un fichier d&apos;un autre utilisateur (un lancement sous cet utilisateur, par exemple avec sudo, en laisse un).</translation>
    </message>
    <message>
        <source>It is a folder.</source>
        <translation>C&apos;est un dossier.</translation>
    </message>
    <message>
        <source>It is a symbolic link.</source>
        <translation>C&apos;est un lien symbolique.</translation>
    </message>
    <message>
        <source>It is a named pipe.</source>
        <translation>C&apos;est un tube nommé.</translation>
    </message>
    <message>
        <source>It is a socket or a device, not a file.</source>
        <translation>C&apos;est un socket ou un périphérique, pas un fichier.</translation>
    </message>
    <message>
        <source>%1 cannot take its lock file
%2
No running %1 of this user holds it, but it cannot be replaced. %3
If %1 does not run, remove that file, then start %1 again.</source>
        <translation>%1 ne peut pas prendre son fichier de verrou
%2
Aucun %1 de cet utilisateur en cours d&apos;exécution ne le détient, mais il ne peut pas être remplacé. %3
Si %1 ne s&apos;exécute pas, supprimez ce fichier, puis relancez %1.</translation>
    </message>
    <message>
        <source>The layouts file %1 was refused, so one new window opens instead of the saved ones. The file was set aside as %2:
%3</source>
        <translation>Le fichier de dispositions %1 a été refusé : une nouvelle fenêtre s’ouvre à la place des fenêtres enregistrées. Le fichier a été mis de côté sous le nom %2 :
%3</translation>
    </message>
    <message>
        <source>The device store %1 cannot be read and cannot be set aside. It is left as it is, and nothing of this session is saved in it.</source>
        <translation>La base des appareils %1 ne peut être ni lue ni mise de côté. Elle est laissée telle quelle, et rien de cette session n&apos;y est enregistré.</translation>
    </message>
    <message>
        <source>The device store %1 cannot be read. It was kept beside it as %2, and the cameras in use are taken in again as they are found.</source>
        <translation>La base des appareils %1 ne peut pas être lue. Elle a été conservée à côté sous le nom %2, et les caméras utilisées sont reprises dès qu&apos;elles sont trouvées.</translation>
    </message>
    <message numerus="yes">
        <source>and %n more (see the details)</source>
        <translation>
            <numerusform>et %n autre clip (voir les détails)</numerusform>
            <numerusform>et %n autres clips (voir les détails)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is already running for this user, and it did not take these clips:
%2
Open them in its window, or end it before opening them again.</source>
        <translation>%1 est déjà en cours d&apos;exécution pour cet utilisateur et n&apos;a pas pris ces clips :
%2
Ouvrez-les dans sa fenêtre, ou quittez-le avant de les ouvrir à nouveau.</translation>
    </message>
    <message>
        <source>The lock file of %1
%2
names %1 on the computer &quot;%3&quot;, which may use this data folder too.
If %1 does not run on %3, it is right to take the lock over (%3 may be this computer under an earlier name). If it runs there, two %1 would overwrite each other&apos;s cameras, layouts and events: answer No and end it there first.
Take the lock over and start %1?</source>
        <translation>Le fichier de verrou de %1
%2
désigne %1 sur l&apos;ordinateur « %3 », qui utilise peut-être aussi ce dossier de données.
Si %1 ne s&apos;exécute pas sur %3, il est juste de reprendre le verrou (%3 est peut-être cet ordinateur sous un ancien nom). S&apos;il s&apos;y exécute, deux %1 écraseraient mutuellement leurs caméras, dispositions et événements : répondez Non et quittez-le d&apos;abord là-bas.
Reprendre le verrou et démarrer %1 ?</translation>
    </message>
    <message>
        <source>The device store was lost, and these cameras took neither the access data of the cameras nor the factory login: enter their user name and password again.</source>
        <translation>La base des appareils a été perdue, et ces caméras n&apos;ont accepté ni les données d&apos;accès des caméras ni l&apos;identifiant d&apos;usine : saisissez à nouveau leur nom d&apos;utilisateur et leur mot de passe.</translation>
    </message>
    <message>
        <source>The device store %1 was missing or empty. The cameras in use are taken in again as they are found; the names given to them and the network environments, with their proxy and bandwidth class, were lost with it.</source>
        <translation>La base des appareils %1 manquait ou était vide. Les caméras utilisées sont reprises dès qu&apos;elles sont trouvées ; les noms qui leur avaient été donnés et les environnements réseau, avec leur proxy et leur classe de bande passante, ont été perdus avec elle.</translation>
    </message>
    <message>
        <source>The device store %1 cannot be read. It was kept beside it as %2, as it was found. The settings name no camera in use either, so none is taken in again: choose the cameras again and enter their logins.</source>
        <translation>La base des appareils %1 ne peut pas être lue. Elle a été conservée à côté sous le nom %2, telle qu&apos;elle a été trouvée. Les paramètres ne nomment pas non plus de caméra utilisée, aucune n&apos;est donc reprise : choisissez de nouveau les caméras et saisissez leurs identifiants.</translation>
    </message>
    <message>
        <source>The device store %1 was missing or empty. A store that an earlier start could not read stands beside it as %2, as it was found. The cameras in use are taken in again as they are found; the names given to them and the network environments, with their proxy and bandwidth class, stay in the copy.</source>
        <translation>La base des appareils %1 manquait ou était vide. Une base qu&apos;un démarrage précédent n&apos;a pas pu lire se trouve à côté sous le nom %2, telle qu&apos;elle a été trouvée. Les caméras utilisées sont reprises dès qu&apos;elles sont trouvées ; les noms qui leur avaient été donnés et les environnements réseau, avec leur proxy et leur classe de bande passante, restent dans la copie.</translation>
    </message>
    <message>
        <source>The device store %1 was missing or empty. A store that an earlier start could not read stands beside it as %2, as it was found. The settings name no camera in use, so none is taken in again: choose the cameras again and enter their logins.</source>
        <translation>La base des appareils %1 manquait ou était vide. Une base qu&apos;un démarrage précédent n&apos;a pas pu lire se trouve à côté sous le nom %2, telle qu&apos;elle a été trouvée. Les paramètres ne nomment aucune caméra utilisée, aucune n&apos;est donc reprise : choisissez de nouveau les caméras et saisissez leurs identifiants.</translation>
    </message>
    <message>
        <source>The device store %1 lost part of the camera lists of these network environments; what was left of them is kept. Choose their cameras again when you switch to them:
%2</source>
        <translation>La base des appareils %1 a perdu une partie des listes de caméras de ces environnements réseau ; ce qui en restait est conservé. Choisissez de nouveau leurs caméras lorsque vous passez à eux :
%2</translation>
    </message>
    <message>
        <source>The stored logins of these cameras cannot be opened: they were sealed with another key file (another computer&apos;s, say) or are damaged. They are kept as they are; enter the user name and password of each again (Cameras..., Edit...).</source>
        <translation>Les identifiants enregistrés de ces caméras ne peuvent pas être ouverts : ils ont été scellés avec un autre fichier de clé (celui d&apos;un autre ordinateur, par exemple) ou sont endommagés. Ils sont conservés tels quels ; saisissez de nouveau le nom d&apos;utilisateur et le mot de passe de chacune (Caméras..., Modifier...).</translation>
    </message>
    <message>
        <source>The device store %1 was cut short or empty. Its last whole version, which the program kept, was put back in its place: its cameras, their logins and the network environments were kept.</source>
        <translation>La base des appareils %1 était tronquée ou vide. Sa dernière version complète, que le programme avait conservée, a été remise à sa place : ses caméras, leurs identifiants et les environnements réseau ont été conservés.</translation>
    </message>
</context>
<context>
    <name>TqAuthenticationDialog</name>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Please enter a user name and password to authenticate.</source>
        <translation>Veuillez saisir un nom d&apos;utilisateur et un mot de passe pour vous authentifier.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Retype password:</source>
        <translation>Retapez le mot de passe :</translation>
    </message>
    <message>
        <source>The user name must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Le nom d&apos;utilisateur ne doit pas être vide !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password must not be empty!&lt;br&gt;Please try again.</source>
        <translation>Le mot de passe ne doit pas être vide !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password and the retyped password do not match!&lt;br&gt;Please try again.</source>
        <translation>Le mot de passe et le mot de passe retapé ne correspondent pas !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Leave the user name and password fields empty to reset the access information to factory defaults.</source>
        <translation>Laissez les champs nom d&apos;utilisateur et mot de passe vides pour rétablir les informations d&apos;accès d&apos;usine.</translation>
    </message>
    <message>
        <source>A valid user name must not be shorter than 3 or longer than 16 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un nom d&apos;utilisateur valide compte au moins 3 et au plus 16 caractères et ne peut contenir que les caractères &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; et &apos;_&apos;.</translation>
    </message>
    <message>
        <source>A valid password must not be shorter than 5 or longer than 8 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un mot de passe valide compte au moins 5 et au plus 8 caractères et ne peut contenir que les caractères &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; et &apos;_&apos;.</translation>
    </message>
</context>
<context>
    <name>TqAutoConfPage</name>
    <message>
        <source>Automatic Configuration</source>
        <translation>Configuration automatique</translation>
    </message>
    <message>
        <source>You should now start the &lt;b&gt;Automatic Configuration&lt;/b&gt; to correctly initialize your door station(s).</source>
        <translation>Lancez maintenant la &lt;b&gt;configuration automatique&lt;/b&gt; pour initialiser correctement votre ou vos portiers.</translation>
    </message>
    <message>
        <source>Start Door Station Configuration</source>
        <translation>Lancer la configuration du portier</translation>
    </message>
    <message>
        <source>Please select your &lt;b&gt;Master Camera&lt;/b&gt;:&lt;br&gt;- Your master camera will execute the automatic configuration.&lt;br&gt;- You should select e.g. the camera next to your main doorway.</source>
        <translation>Veuillez choisir votre &lt;b&gt;caméra maître&lt;/b&gt; :&lt;br&gt;- Votre caméra maître exécutera la configuration automatique.&lt;br&gt;- Choisissez par exemple la caméra de votre entrée principale.</translation>
    </message>
    <message>
        <source>Please make sure prior to execution, that all devices to be used (&lt;b&gt;IP phones&lt;/b&gt; or other &lt;b&gt;Door Station&lt;/b&gt; cameras) are switched on and &lt;b&gt;connected&lt;/b&gt; to your local network.</source>
        <translation>Avant de commencer, assurez-vous que tous les appareils à utiliser (&lt;b&gt;téléphones IP&lt;/b&gt; ou autres caméras &lt;b&gt;portier&lt;/b&gt;) sont allumés et &lt;b&gt;connectés&lt;/b&gt; à votre réseau local.</translation>
    </message>
    <message>
        <source>Restart Automatic Configuration</source>
        <translation>Relancer la configuration automatique</translation>
    </message>
    <message>
        <source>The automatic configuration of the selected devices failed!&lt;br&gt;Please check your network configuration and try again.</source>
        <translation>La configuration automatique des appareils choisis a échoué !&lt;br&gt;Veuillez vérifier votre configuration réseau et réessayer.</translation>
    </message>
    <message>
        <source>Retrieving Configuration...</source>
        <translation>Lecture de la configuration...</translation>
    </message>
    <message>
        <source>Keypad Trained</source>
        <translation>Keypad initialisé</translation>
    </message>
    <message>
        <source>Chimlet Trained</source>
        <translation>Chimlet initialisé</translation>
    </message>
    <message>
        <source>Train Later</source>
        <translation>Initialiser plus tard</translation>
    </message>
    <message>
        <source>Your door station &lt;b&gt;%1&lt;/b&gt; is equipped with a &lt;b&gt;Keypad&lt;/b&gt; module.&lt;br /&gt;You should initialize it now before proceeding!</source>
        <translation>Votre portier &lt;b&gt;%1&lt;/b&gt; est équipé d&apos;un module &lt;b&gt;Keypad&lt;/b&gt;.&lt;br /&gt;Vous devriez l&apos;initialiser maintenant avant de continuer !</translation>
    </message>
    <message>
        <source>Your door station &lt;b&gt;%1&lt;/b&gt; is equipped with a &lt;b&gt;Chimlet&lt;/b&gt; module.&lt;br /&gt;You should initialize it now before proceeding!</source>
        <translation>Votre portier &lt;b&gt;%1&lt;/b&gt; est équipé d&apos;un module &lt;b&gt;Chimlet&lt;/b&gt;.&lt;br /&gt;Vous devriez l&apos;initialiser maintenant avant de continuer !</translation>
    </message>
    <message>
        <source>Initialize Keypad</source>
        <translation>Initialiser le Keypad</translation>
    </message>
    <message>
        <source>Initialize Chimlet</source>
        <translation>Initialiser le Chimlet</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initializing the Keypad module involves the following steps:&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Take the manual, the &lt;b&gt;Admin Card&lt;/b&gt; and any other &lt;b&gt;RFID transponders&lt;/b&gt; (e.g. user cards) you would like to use with this Keypad module.&lt;br /&gt;2. Go to the Keypad module, set the &lt;b&gt;Super PIN&lt;/b&gt;, train the &lt;b&gt;Admin Card&lt;/b&gt; and any other &lt;b&gt;RFID transponders&lt;/b&gt; as outlined in the manual.&lt;br /&gt;3. Go back to this dialog and press &lt;b&gt;Keypad Trained&lt;/b&gt; once you have successfully completed step 2.&lt;br /&gt;&lt;b&gt;Note:&lt;/b&gt; Press &lt;b&gt;Train Later&lt;/b&gt; if you want to skip initializing the Keypad module and set up the door station options later on.</source>
        <translation>&lt;b&gt;L&apos;initialisation du module Keypad comprend les étapes suivantes :&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Prenez le manuel, la &lt;b&gt;carte Admin&lt;/b&gt; et tous les autres &lt;b&gt;transpondeurs RFID&lt;/b&gt; (p. ex. cartes utilisateur) que vous souhaitez utiliser avec ce module Keypad.&lt;br /&gt;2. Allez au module Keypad, définissez le &lt;b&gt;Super PIN&lt;/b&gt;, enregistrez la &lt;b&gt;carte Admin&lt;/b&gt; et les autres &lt;b&gt;transpondeurs RFID&lt;/b&gt; comme décrit dans le manuel.&lt;br /&gt;3. Revenez à cette boîte de dialogue et cliquez sur &lt;b&gt;Keypad initialisé&lt;/b&gt; une fois l&apos;étape 2 terminée avec succès.&lt;br /&gt;&lt;b&gt;Remarque :&lt;/b&gt; cliquez sur &lt;b&gt;Initialiser plus tard&lt;/b&gt; si vous souhaitez ignorer l&apos;initialisation du module Keypad et configurer les options du portier plus tard.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Initializing the Chimlet module involves the following steps:&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Take the manual, the temporary keys, the bell button set and the &lt;b&gt;Admin Card&lt;/b&gt; you would like to use with this Chimlet module.&lt;br /&gt;2. Go to the Chimlet module, insert the temporary keys, set the &lt;b&gt;Super PIN&lt;/b&gt;, set the bell button layout, insert the &lt;b&gt;bell buttons&lt;/b&gt; and train the &lt;b&gt;Admin Card&lt;/b&gt; as outlined in the manual.&lt;br /&gt;3. Go back to this dialog and press &lt;b&gt;Chimlet Trained&lt;/b&gt; once you have successfully completed step 2.&lt;br /&gt;&lt;b&gt;Note:&lt;/b&gt; Press &lt;b&gt;Train Later&lt;/b&gt; if you want to skip initializing the Chimlet module and set up the door station options later on.</source>
        <translation>&lt;b&gt;L&apos;initialisation du module Chimlet comprend les étapes suivantes :&lt;/b&gt;&lt;br /&gt;&lt;br /&gt;1. Prenez le manuel, les clés temporaires, le jeu de boutons de sonnette et la &lt;b&gt;carte Admin&lt;/b&gt; que vous souhaitez utiliser avec ce module Chimlet.&lt;br /&gt;2. Allez au module Chimlet, insérez les clés temporaires, définissez le &lt;b&gt;Super PIN&lt;/b&gt;, définissez la disposition des boutons, insérez les &lt;b&gt;boutons de sonnette&lt;/b&gt; et enregistrez la &lt;b&gt;carte Admin&lt;/b&gt; comme décrit dans le manuel.&lt;br /&gt;3. Revenez à cette boîte de dialogue et cliquez sur &lt;b&gt;Chimlet initialisé&lt;/b&gt; une fois l&apos;étape 2 terminée avec succès.&lt;br /&gt;&lt;b&gt;Remarque :&lt;/b&gt; cliquez sur &lt;b&gt;Initialiser plus tard&lt;/b&gt; si vous souhaitez ignorer l&apos;initialisation du module Chimlet et configurer les options du portier plus tard.</translation>
    </message>
    <message>
        <source>Did you successfully initialize the Keypad module?</source>
        <translation>Avez-vous initialisé le module Keypad avec succès ?</translation>
    </message>
    <message>
        <source>Did you successfully initialize the Chimlet module?</source>
        <translation>Avez-vous initialisé le module Chimlet avec succès ?</translation>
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
        <translation>Cliquez sur &lt;b&gt;Initialiser plus tard&lt;/b&gt; si vous souhaitez ignorer l&apos;initialisation du module Keypad et configurer les options du portier plus tard.</translation>
    </message>
    <message>
        <source>Press &lt;b&gt;Train Later&lt;/b&gt; if you want to skip initializing the Chimlet module and set up the door station options later on.</source>
        <translation>Cliquez sur &lt;b&gt;Initialiser plus tard&lt;/b&gt; si vous souhaitez ignorer l&apos;initialisation du module Chimlet et configurer les options du portier plus tard.</translation>
    </message>
    <message>
        <source>The configuration of the door station &lt;b&gt;%1&lt;/b&gt; could not be read!&lt;br&gt;Please check your network configuration and start the automatic configuration again.</source>
        <translation>La configuration du portier &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être lue !&lt;br&gt;Veuillez vérifier votre configuration réseau et relancer la configuration automatique.</translation>
    </message>
    <message>
        <source>The automatic configuration by the master camera &lt;b&gt;%1&lt;/b&gt; has failed. Please check your network configuration and start it again.</source>
        <translation>La configuration automatique par la caméra maître &lt;b&gt;%1&lt;/b&gt; a échoué. Veuillez vérifier votre configuration réseau et la relancer.</translation>
    </message>
    <message>
        <source>The automatic configuration was cancelled before it finished.</source>
        <translation>La configuration automatique a été annulée avant de se terminer.</translation>
    </message>
    <message>
        <source>The automatic configuration has succeeded: the master camera &lt;b&gt;%1&lt;/b&gt; has configured itself and the remote stations (e.g. IP phones) of your local network.</source>
        <translation>La configuration automatique a réussi : la caméra maître &lt;b&gt;%1&lt;/b&gt; s&apos;est configurée elle-même ainsi que les postes distants (p. ex. téléphones IP) de votre réseau local.</translation>
    </message>
    <message>
        <source>The automatic configuration has succeeded: the master camera &lt;b&gt;%1&lt;/b&gt; has configured itself, the remote stations (e.g. IP phones) of your local network and these door stations: %2.</source>
        <translation>La configuration automatique a réussi : la caméra maître &lt;b&gt;%1&lt;/b&gt; a configuré elle-même, les postes distants (p. ex. téléphones IP) de votre réseau local et ces portiers : %2.</translation>
    </message>
    <message>
        <source>The automatic configuration has run, but the configuration of the door station &lt;b&gt;%1&lt;/b&gt; could not be read. Please start the automatic configuration again.</source>
        <translation>La configuration automatique s&apos;est exécutée, mais la configuration du portier &lt;b&gt;%1&lt;/b&gt; n&apos;a pas pu être lue. Veuillez relancer la configuration automatique.</translation>
    </message>
</context>
<context>
    <name>TqBandwidthPage</name>
    <message>
        <source>Configure Access Mode</source>
        <translation>Configurer le mode d&apos;accès</translation>
    </message>
    <message>
        <source>Control Mode and Bandwidth affect how your cameras will be accessed.</source>
        <translation>Le mode de contrôle et la bande passante déterminent l&apos;accès à vos caméras.</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bande passante :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Full Control&lt;/b&gt;: Configuration is not restricted.&lt;br&gt;&lt;b&gt;Image Mode&lt;/b&gt;: Configuration is restricted to image settings and PTZ.&lt;br&gt;&lt;b&gt;Viewer Mode&lt;/b&gt;: Configuration is not allowed.</source>
        <translation>&lt;b&gt;Contrôle total&lt;/b&gt; : la configuration n&apos;est pas restreinte.&lt;br&gt;&lt;b&gt;Mode image&lt;/b&gt; : la configuration est limitée aux réglages d&apos;image et au PTZ.&lt;br&gt;&lt;b&gt;Mode visionneuse&lt;/b&gt; : la configuration n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet&lt;br&gt;&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>&lt;b&gt;Distant lent :&lt;/b&gt; modem, RNIS, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Distant rapide :&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Local lent :&lt;/b&gt; WLAN/Wi-Fi, Ethernet&lt;br&gt;&lt;b&gt;Local rapide :&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Control Mode&lt;/b&gt;, you can protect your camera from unwanted configuration changes.&lt;br&gt;&lt;b&gt;Full Control&lt;/b&gt;: Configuration is not restricted.&lt;br&gt;&lt;b&gt;Image Mode&lt;/b&gt;: Configuration is restricted to image settings and PTZ.&lt;br&gt;&lt;b&gt;Viewer Mode&lt;/b&gt;: Configuration is not allowed.</source>
        <translation>En choisissant un &lt;b&gt;mode de contrôle&lt;/b&gt;, vous protégez votre caméra contre les modifications de configuration indésirables.&lt;br&gt;&lt;b&gt;Contrôle total&lt;/b&gt; : la configuration n&apos;est pas restreinte.&lt;br&gt;&lt;b&gt;Mode image&lt;/b&gt; : la configuration est limitée aux réglages d&apos;image et au PTZ.&lt;br&gt;&lt;b&gt;Mode visionneuse&lt;/b&gt; : la configuration n&apos;est pas autorisée.</translation>
    </message>
    <message>
        <source>Full Control</source>
        <translation>Contrôle total</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Mode image</translation>
    </message>
    <message>
        <source>Viewer Mode</source>
        <translation>Mode visionneuse</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Bandwidth&lt;/b&gt;, you can adjust image retrieval to the bandwidth of the connection used for accessing the cameras.&lt;br&gt;&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet&lt;br&gt;&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>En choisissant une &lt;b&gt;bande passante&lt;/b&gt;, vous adaptez la récupération des images à la bande passante de la connexion utilisée pour accéder aux caméras.&lt;br&gt;&lt;b&gt;Distant lent :&lt;/b&gt; modem, RNIS, GPRS/2G, EDGE&lt;br&gt;&lt;b&gt;Distant rapide :&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;&lt;b&gt;Local lent :&lt;/b&gt; WLAN/Wi-Fi, Ethernet&lt;br&gt;&lt;b&gt;Local rapide :&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</translation>
    </message>
    <message>
        <source>Slow Remote (Modem, ISDN, GPRS/2G, EDGE)</source>
        <translation>Distant lent (modem, RNIS, GPRS/2G, EDGE)</translation>
    </message>
    <message>
        <source>Fast Remote (DSL, UMTS/3G)</source>
        <translation>Distant rapide (DSL, UMTS/3G)</translation>
    </message>
    <message>
        <source>Slow Local (WLAN/WiFi, Ethernet)</source>
        <translation>Local lent (WLAN/Wi-Fi, Ethernet)</translation>
    </message>
    <message>
        <source>Fast Local (Fast Ethernet, Gigabit Ethernet)</source>
        <translation>Local rapide (Fast Ethernet, Gigabit Ethernet)</translation>
    </message>
    <message>
        <source>Please select a &lt;b&gt;Control Mode&lt;/b&gt; to protect your cameras from unwanted configuration changes.</source>
        <translation>Veuillez choisir un &lt;b&gt;mode de contrôle&lt;/b&gt; pour protéger vos caméras contre les modifications de configuration indésirables.</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Mode de contrôle :</translation>
    </message>
    <message>
        <source>Please also select a &lt;b&gt;Bandwidth&lt;/b&gt; to adjust image retrieval to the bandwidth of the connection used for accessing the cameras.</source>
        <translation>Veuillez aussi choisir une &lt;b&gt;bande passante&lt;/b&gt; pour adapter la récupération des images à la bande passante de la connexion utilisée pour accéder aux caméras.</translation>
    </message>
</context>
<context>
    <name>TqBehaviourPage</name>
    <message>
        <source>Alarm Notification</source>
        <translation>Notification d&apos;alarme</translation>
    </message>
    <message>
        <source>Automatically show alerting camera in main view</source>
        <translation>Afficher automatiquement la caméra en alarme dans la vue principale</translation>
    </message>
    <message>
        <source>Restore application if minimized</source>
        <translation>Restaurer l&apos;application si elle est réduite</translation>
    </message>
    <message>
        <source>Show red flash on alarm</source>
        <translation>Clignoter en rouge en cas d&apos;alarme</translation>
    </message>
    <message>
        <source>Play sound on alarm:</source>
        <translation>Son en cas d&apos;alarme :</translation>
    </message>
    <message>
        <source>Automatically acknowledge alarms after:</source>
        <translation>Acquitter automatiquement les alarmes après :</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Doorbell Notification</source>
        <translation>Notification de sonnette</translation>
    </message>
    <message>
        <source>Automatically show ringing camera in main view</source>
        <translation>Afficher automatiquement la caméra qui sonne dans la vue principale</translation>
    </message>
    <message>
        <source>Show red chime on doorbell</source>
        <translation>Afficher une cloche rouge lors d&apos;un appel</translation>
    </message>
    <message>
        <source>Play sound on doorbell:</source>
        <translation>Son lors d&apos;un appel :</translation>
    </message>
    <message>
        <source>Camera Sequencer</source>
        <translation>Séquenceur de caméras</translation>
    </message>
    <message>
        <source>Switch to next camera after:</source>
        <translation>Passer à la caméra suivante après :</translation>
    </message>
    <message>
        <source>secs.</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TqBellActiveWidget</name>
    <message>
        <source>&lt;b&gt;Camera Doorbell:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sonnette de la caméra :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Doorbell %1:&lt;/b&gt;</source>
        <translation>&lt;b&gt;Sonnette %1 :&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Call the following remote stations:</source>
        <translation>Appeler les postes distants suivants :</translation>
    </message>
</context>
<context>
    <name>TqBellRuleWidget</name>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>for</source>
        <translation>pendant</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>simultaneously</source>
        <translation>simultanément</translation>
    </message>
    <message>
        <source>after</source>
        <translation>après</translation>
    </message>
    <message>
        <source>Please select a remote station to be called.</source>
        <translation>Veuillez choisir un poste distant à appeler.</translation>
    </message>
    <message>
        <source>Click to add a new remote station to be called.</source>
        <translation>Cliquez pour ajouter un autre poste distant à appeler.</translation>
    </message>
    <message>
        <source>Click to remove this remote station to be called.</source>
        <translation>Cliquez pour retirer ce poste distant à appeler.</translation>
    </message>
    <message>
        <source>If you set up more than one remote station to be called,&lt;br&gt;please select if they should be called&lt;br&gt;&lt;b&gt;simultaneously&lt;/b&gt; or &lt;b&gt;after&lt;/b&gt; the specified delay.</source>
        <translation>Si vous configurez plusieurs postes distants à appeler,&lt;br&gt;veuillez choisir s&apos;ils doivent être appelés&lt;br&gt;&lt;b&gt;simultanément&lt;/b&gt; ou &lt;b&gt;après&lt;/b&gt; le délai indiqué.</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>Veuillez saisir une adresse IP valide !</translation>
    </message>
    <message>
        <source>Add Remote Station...</source>
        <translation>Ajouter un poste distant...</translation>
    </message>
    <message>
        <source>Delete Remote Station</source>
        <translation>Supprimer le poste distant</translation>
    </message>
    <message>
        <source>Edit Remote Station...</source>
        <translation>Modifier le poste distant...</translation>
    </message>
    <message>
        <source>Edit Remote Stations...</source>
        <translation>Modifier les postes distants...</translation>
    </message>
    <message>
        <source>Search Door Station Devices...</source>
        <translation>Rechercher des portiers...</translation>
    </message>
</context>
<context>
    <name>TqConclusionPage</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>You are now ready to use %1 for monitoring and configuring the following Velmora IP cameras:</source>
        <translation>Vous pouvez maintenant utiliser %1 pour surveiller et configurer les caméras IP Velmora suivantes :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware :</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Chimlet</source>
        <translation>Chimlet</translation>
    </message>
    <message>
        <source>Door Opener</source>
        <translation>Ouvre-porte</translation>
    </message>
    <message>
        <source>Info Module</source>
        <translation>Module d&apos;information</translation>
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
        <translation>Modules TqBus :</translation>
    </message>
    <message>
        <source>Keypad:</source>
        <translation>Clavier :</translation>
    </message>
    <message>
        <source>Successfully trained!</source>
        <translation>Apprentissage réussi !</translation>
    </message>
    <message>
        <source>Not yet trained!</source>
        <translation>Apprentissage pas encore effectué !</translation>
    </message>
</context>
<context>
    <name>TqConfigDialog</name>
    <message>
        <source>Camera Configuration</source>
        <translation>Configuration des caméras</translation>
    </message>
    <message>
        <source>Cameras in use:</source>
        <translation>Caméras utilisées :</translation>
    </message>
</context>
<context>
    <name>TqConnectionsPage</name>
    <message>
        <source>Environment:</source>
        <translation>Environnement :</translation>
    </message>
    <message>
        <source>Bandwidth Management</source>
        <translation>Gestion de la bande passante</translation>
    </message>
    <message>
        <source>Network bandwidth:</source>
        <translation>Bande passante réseau :</translation>
    </message>
    <message>
        <source>By selecting a &lt;b&gt;Bandwidth&lt;/b&gt;, you can adjust image retrieval to the bandwidth of the connection used for accessing the cameras.&lt;br&gt;
&lt;b&gt;Slow Remote:&lt;/b&gt; Modem, ISDN, GPRS/2G, EDGE&lt;br&gt;
&lt;b&gt;Fast Remote:&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;
&lt;b&gt;Slow Local:&lt;/b&gt; WLAN/WiFi, Ethernet&lt;br&gt;
&lt;b&gt;Fast Local:&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</source>
        <translation>En choisissant une &lt;b&gt;bande passante&lt;/b&gt;, vous adaptez la récupération des images à la bande passante de la connexion utilisée pour accéder aux caméras.&lt;br&gt;
&lt;b&gt;Distant lent :&lt;/b&gt; modem, RNIS, GPRS/2G, EDGE&lt;br&gt;
&lt;b&gt;Distant rapide :&lt;/b&gt; DSL, UMTS/3G&lt;br&gt;
&lt;b&gt;Local lent :&lt;/b&gt; WLAN/Wi-Fi, Ethernet&lt;br&gt;
&lt;b&gt;Local rapide :&lt;/b&gt; Fast Ethernet, Gigabit Ethernet</translation>
    </message>
    <message>
        <source>Slow Remote (Modem, ISDN, GPRS/2G, EDGE)</source>
        <translation>Distant lent (modem, RNIS, GPRS/2G, EDGE)</translation>
    </message>
    <message>
        <source>Fast Remote (DSL, UMTS/3G)</source>
        <translation>Distant rapide (DSL, UMTS/3G)</translation>
    </message>
    <message>
        <source>Slow Local (WLAN/WiFi, Ethernet)</source>
        <translation>Local lent (WLAN/Wi-Fi, Ethernet)</translation>
    </message>
    <message>
        <source>Fast Local (Fast Ethernet, Gigabit Ethernet)</source>
        <translation>Local rapide (Fast Ethernet, Gigabit Ethernet)</translation>
    </message>
    <message>
        <source>Network Cache</source>
        <translation>Cache réseau</translation>
    </message>
    <message>
        <source>Cache size</source>
        <translation>Taille du cache</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
    </message>
    <message>
        <source>Edit Environments...</source>
        <translation>Modifier les environnements...</translation>
    </message>
    <message>
        <source>The proxy server is switched on without a valid address. Please enter the name or the IP address of the proxy server, or switch the proxy off.</source>
        <translation>Le serveur proxy est activé sans adresse valide. Veuillez saisir le nom ou l&apos;adresse IP du serveur proxy, ou désactiver le proxy.</translation>
    </message>
</context>
<context>
    <name>TqCustomizeToolBar</name>
    <message>
        <source>Customize Toolbar...</source>
        <translation>Personnaliser la barre d&apos;outils...</translation>
    </message>
    <message>
        <source>Drag your favorite items into the toolbar...</source>
        <translation>Faites glisser vos éléments préférés dans la barre d&apos;outils...</translation>
    </message>
    <message>
        <source>... or drag the default set for the user level</source>
        <translation>... ou faites glisser la sélection par défaut du niveau</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Beginner</source>
        <translation>Débutant</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>into the toolbar.</source>
        <translation>dans la barre d&apos;outils.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <translation>Icônes seulement</translation>
    </message>
    <message>
        <source>Icons &amp; Text</source>
        <translation>Icônes &amp; texte</translation>
    </message>
    <message>
        <source>Text Only</source>
        <translation>Texte seulement</translation>
    </message>
    <message>
        <source>Use small size</source>
        <translation>Utiliser de petites icônes</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TqDoorBellPage</name>
    <message>
        <source>Define Bells</source>
        <translation>Définir les sonnettes</translation>
    </message>
    <message>
        <source>Define Bells: %1</source>
        <translation>Définir les sonnettes : %1</translation>
    </message>
    <message>
        <source>The following door station camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Les portiers suivants n&apos;ont pas pu être configurés !&lt;br&gt;</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Continuer quand même ?</translation>
    </message>
    <message>
        <source>The door station settings could not be configured!&lt;br&gt;Please try again.</source>
        <translation>Les réglages du portier n&apos;ont pas pu être appliqués !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
</context>
<context>
    <name>TqDoorBellWidget</name>
    <message>
        <source>When ringing:</source>
        <translation>Lors d&apos;une sonnerie :</translation>
    </message>
    <message>
        <source>execute the following profile:</source>
        <translation>exécuter le profil suivant :</translation>
    </message>
    <message>
        <source>Select one or more of these remote station types when the doorbell buttons get pressed:&lt;br&gt;- &lt;b&gt;Orvane&lt;/b&gt; shows a bell icon and can play a sound.&lt;br&gt;- An &lt;b&gt;IP phone&lt;/b&gt; is called by the &lt;b&gt;camera&lt;/b&gt;.&lt;br&gt;- A &lt;b&gt;VoIP&lt;/b&gt; hardware or software &lt;b&gt;phone&lt;/b&gt; is called by the &lt;b&gt;camera&lt;/b&gt;.</source>
        <translation>Choisissez un ou plusieurs de ces types de postes distants pour l&apos;appui sur les boutons de sonnette :&lt;br&gt;- &lt;b&gt;Orvane&lt;/b&gt; affiche une icône de sonnette et peut jouer un son.&lt;br&gt;- Un &lt;b&gt;téléphone IP&lt;/b&gt; est appelé par la &lt;b&gt;caméra&lt;/b&gt;.&lt;br&gt;- Un &lt;b&gt;téléphone&lt;/b&gt; matériel ou logiciel &lt;b&gt;VoIP&lt;/b&gt; est appelé par la &lt;b&gt;caméra&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>Rename Bell...</source>
        <translation>Renommer la sonnette...</translation>
    </message>
    <message>
        <source>&lt;No profile available&gt;</source>
        <translation>&lt;Aucun profil disponible&gt;</translation>
    </message>
    <message>
        <source>Rename Bell Profile...</source>
        <translation>Renommer le profil de sonnerie...</translation>
    </message>
    <message>
        <source>Add Bell Profile...</source>
        <translation>Ajouter un profil de sonnerie...</translation>
    </message>
    <message>
        <source>Delete Bell Profile...</source>
        <translation>Supprimer le profil de sonnerie...</translation>
    </message>
    <message>
        <source>Rename Bell</source>
        <translation>Renommer la sonnette</translation>
    </message>
    <message>
        <source>Please enter a new name for:</source>
        <translation>Veuillez saisir un nouveau nom pour :</translation>
    </message>
    <message>
        <source>Rename Bell Profile</source>
        <translation>Renommer le profil de sonnerie</translation>
    </message>
    <message>
        <source>Please enter a new name for the profile:</source>
        <translation>Veuillez saisir un nouveau nom pour le profil :</translation>
    </message>
    <message>
        <source>Add Bell Profile</source>
        <translation>Ajouter un profil de sonnerie</translation>
    </message>
    <message>
        <source>Please enter a name for the new bell profile:</source>
        <translation>Veuillez saisir un nom pour le nouveau profil de sonnerie :</translation>
    </message>
    <message>
        <source>&lt;New Profile&gt;</source>
        <translation>&lt;Nouveau profil&gt;</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected bell profile?</source>
        <translation>Voulez-vous vraiment supprimer le profil de sonnerie sélectionné ?</translation>
    </message>
    <message>
        <source>Delete Bell Profile</source>
        <translation>Supprimer le profil de sonnerie</translation>
    </message>
    <message>
        <source>The automatic configuration of the selected devices failed!&lt;br&gt;Please check your network configuration and try again.</source>
        <translation>La configuration automatique des appareils sélectionnés a échoué !&lt;br&gt;Veuillez vérifier votre configuration réseau et réessayer.</translation>
    </message>
</context>
<context>
    <name>TqExportProfileWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Lines to export:</source>
        <translation>Lignes à exporter :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Export content:</source>
        <translation>Contenu de l&apos;export :</translation>
    </message>
    <message>
        <source>Export range:</source>
        <translation>Période d&apos;export :</translation>
    </message>
    <message>
        <source>Current Week</source>
        <translation>Semaine en cours</translation>
    </message>
    <message>
        <source>Last Week</source>
        <translation>Semaine dernière</translation>
    </message>
    <message>
        <source>Current Month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Last Month</source>
        <translation>Mois dernier</translation>
    </message>
    <message>
        <source>Export format:</source>
        <translation>Format d&apos;export :</translation>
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
        <translation>Langue</translation>
    </message>
    <message>
        <source>Select the desired language. Some changes can only be applied after restarting the application.</source>
        <translation>Choisissez la langue souhaitée. Certaines modifications ne prennent effet qu&apos;après le redémarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Check to activate automatic authentication.&lt;br&gt;If unchecked, you will be asked to authenticate yourself at every application start.</source>
        <translation>Cochez cette case pour activer l&apos;authentification automatique.&lt;br&gt;Sinon, vous devrez vous authentifier à chaque démarrage de l&apos;application.</translation>
    </message>
    <message>
        <source>Automatic Authentication</source>
        <translation>Authentification automatique</translation>
    </message>
    <message>
        <source>Select the user level to use when authenticating automatically</source>
        <translation>Choisissez le niveau d&apos;utilisateur utilisé pour l&apos;authentification automatique</translation>
    </message>
    <message>
        <source>Authenticate automatically as:</source>
        <translation>S&apos;authentifier automatiquement en tant que :</translation>
    </message>
    <message>
        <source>Select a folder for storing all snapshot image files</source>
        <translation>Choisissez un dossier pour enregistrer tous les instantanés</translation>
    </message>
    <message>
        <source>Snapshots</source>
        <translation>Instantanés</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Hardware Acceleration</source>
        <translation>Accélération matérielle</translation>
    </message>
    <message>
        <source>Deactivate the hardware acceleration if you observe display problems of camera images.</source>
        <translation>Désactivez l&apos;accélération matérielle si les images des caméras s&apos;affichent mal.</translation>
    </message>
    <message>
        <source>Activation status of hardware acceleration (i.e. OpenGL)</source>
        <translation>État de l&apos;accélération matérielle (OpenGL)</translation>
    </message>
    <message>
        <source>OpenGL</source>
        <translation>OpenGL</translation>
    </message>
    <message>
        <source>Hidden Messages</source>
        <translation>Messages masqués</translation>
    </message>
    <message>
        <source>All &quot;Don&apos;t ask me again&quot; message boxes will be shown again.</source>
        <translation>Tous les messages masqués par « Ne plus me demander » seront de nouveau affichés.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Please select a valid snapshot directory!</source>
        <translation>Veuillez choisir un dossier valide pour les instantanés.</translation>
    </message>
    <message>
        <source>Select Snapshot Directory</source>
        <translation>Choisir le dossier des instantanés</translation>
    </message>
    <message>
        <source>All message boxes that were disabled by checking the &quot;Don&apos;t ask me again&quot; option are now visible again.</source>
        <translation>Tous les messages désactivés par l&apos;option « Ne plus me demander » sont de nouveau visibles.</translation>
    </message>
</context>
<context>
    <name>TqHardwarePage</name>
    <message>
        <source>Specify Door Station Equipment</source>
        <translation>Indiquer l&apos;équipement du portier</translation>
    </message>
    <message>
        <source>Specify Door Station Equipment: %1</source>
        <translation>Indiquer l&apos;équipement du portier : %1</translation>
    </message>
    <message>
        <source>Select the number of additional doorbell modules attached to the door station:</source>
        <translation>Choisissez le nombre de modules de sonnette supplémentaires raccordés au portier :</translation>
    </message>
    <message>
        <source>Door position sensor</source>
        <translation>Capteur de position de porte</translation>
    </message>
    <message>
        <source>Lock position sensor</source>
        <translation>Capteur de position de verrou</translation>
    </message>
    <message>
        <source>No additional doorbell</source>
        <translation>Aucune sonnette supplémentaire</translation>
    </message>
    <message>
        <source>1 doorbell</source>
        <translation>1 sonnette</translation>
    </message>
    <message>
        <source>%1 doorbells</source>
        <translation>%1 sonnettes</translation>
    </message>
    <message>
        <source>Position sensors connected to your door station:</source>
        <translation>Capteurs de position raccordés à votre portier :</translation>
    </message>
    <message>
        <source>Retrieving Configuration...</source>
        <translation>Lecture de la configuration...</translation>
    </message>
    <message>
        <source>The following door station camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Les portiers suivants n&apos;ont pas pu être configurés !&lt;br&gt;</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Continuer quand même ?</translation>
    </message>
</context>
<context>
    <name>TqHeatmapProfileWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulaire</translation>
    </message>
    <message>
        <source>Profile name:</source>
        <translation>Nom du profil :</translation>
    </message>
    <message>
        <source>Export range:</source>
        <translation>Période d&apos;export :</translation>
    </message>
    <message>
        <source>Current day</source>
        <translation>Jour en cours</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Value range:</source>
        <translation>Plage de valeurs :</translation>
    </message>
    <message>
        <source>Transparency:</source>
        <translation>Transparence :</translation>
    </message>
    <message>
        <source>Show legend:</source>
        <translation>Afficher la légende :</translation>
    </message>
</context>
<context>
    <name>TqHelpProvider</name>
    <message>
        <source>Manual</source>
        <comment>This is the handbook!</comment>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Please obtain your copy of the manual from %1 and place it into %2.</source>
        <translation>Veuillez télécharger le manuel depuis %1 et le placer dans %2.</translation>
    </message>
    <message>
        <source>Manual not found</source>
        <translation>Manuel introuvable</translation>
    </message>
    <message>
        <source>No program to show PDF files was found, so the manual cannot be shown:
%1

Please install a PDF viewer.</source>
        <translation>Aucun programme pour afficher les fichiers PDF n&apos;a été trouvé, le manuel ne peut donc pas être affiché :
%1

Veuillez installer une visionneuse PDF.</translation>
    </message>
    <message>
        <source>Manual cannot be shown</source>
        <translation>Le manuel ne peut pas être affiché</translation>
    </message>
</context>
<context>
    <name>TqInstallationPage</name>
    <message>
        <source>Setup Camera Installation</source>
        <translation>Configurer l&apos;installation de la caméra</translation>
    </message>
    <message>
        <source>Setup Camera Installation: %1</source>
        <translation>Configurer l&apos;installation de la caméra : %1</translation>
    </message>
    <message>
        <source>Select left window.</source>
        <translation>Sélectionner la fenêtre gauche.</translation>
    </message>
    <message>
        <source>Select both windows.</source>
        <translation>Sélectionner les deux fenêtres.</translation>
    </message>
    <message>
        <source>Select right window.</source>
        <translation>Sélectionner la fenêtre droite.</translation>
    </message>
    <message>
        <source>Move both windows up.</source>
        <translation>Déplacer les deux fenêtres vers le haut.</translation>
    </message>
    <message>
        <source>Move left window up.</source>
        <translation>Déplacer la fenêtre gauche vers le haut.</translation>
    </message>
    <message>
        <source>Move right window up.</source>
        <translation>Déplacer la fenêtre droite vers le haut.</translation>
    </message>
    <message>
        <source>Move both windows down.</source>
        <translation>Déplacer les deux fenêtres vers le bas.</translation>
    </message>
    <message>
        <source>Move left window down.</source>
        <translation>Déplacer la fenêtre gauche vers le bas.</translation>
    </message>
    <message>
        <source>Move right window down.</source>
        <translation>Déplacer la fenêtre droite vers le bas.</translation>
    </message>
    <message>
        <source>Center both windows.</source>
        <translation>Centrer les deux fenêtres.</translation>
    </message>
    <message>
        <source>Center left window.</source>
        <translation>Centrer la fenêtre gauche.</translation>
    </message>
    <message>
        <source>Center right window.</source>
        <translation>Centrer la fenêtre droite.</translation>
    </message>
    <message>
        <source>Move both windows horizontally apart.</source>
        <translation>Écarter les deux fenêtres horizontalement.</translation>
    </message>
    <message>
        <source>Move left window to the left.</source>
        <translation>Déplacer la fenêtre gauche vers la gauche.</translation>
    </message>
    <message>
        <source>Move right window to the left.</source>
        <translation>Déplacer la fenêtre droite vers la gauche.</translation>
    </message>
    <message>
        <source>Move both windows horizontally together.</source>
        <translation>Rapprocher les deux fenêtres horizontalement.</translation>
    </message>
    <message>
        <source>Move left window to the right.</source>
        <translation>Déplacer la fenêtre gauche vers la droite.</translation>
    </message>
    <message>
        <source>Move right window to the right.</source>
        <translation>Déplacer la fenêtre droite vers la droite.</translation>
    </message>
    <message>
        <source>Zoom in both windows.</source>
        <translation>Zoomer dans les deux fenêtres.</translation>
    </message>
    <message>
        <source>Zoom in left window.</source>
        <translation>Zoomer dans la fenêtre gauche.</translation>
    </message>
    <message>
        <source>Zoom in right window.</source>
        <translation>Zoomer dans la fenêtre droite.</translation>
    </message>
    <message>
        <source>Set both windows to 1x Zoom.</source>
        <translation>Régler les deux fenêtres sur le zoom 1x.</translation>
    </message>
    <message>
        <source>Set left window to 1x Zoom.</source>
        <translation>Régler la fenêtre gauche sur le zoom 1x.</translation>
    </message>
    <message>
        <source>Set right window to 1x Zoom.</source>
        <translation>Régler la fenêtre droite sur le zoom 1x.</translation>
    </message>
    <message>
        <source>Zoom out both windows.</source>
        <translation>Dézoomer les deux fenêtres.</translation>
    </message>
    <message>
        <source>Zoom out left window.</source>
        <translation>Dézoomer la fenêtre gauche.</translation>
    </message>
    <message>
        <source>Zoom out right window.</source>
        <translation>Dézoomer la fenêtre droite.</translation>
    </message>
    <message>
        <source>Rotate both windows to the left.</source>
        <translation>Faire pivoter les deux fenêtres vers la gauche.</translation>
    </message>
    <message>
        <source>Rotate left window to the left.</source>
        <translation>Faire pivoter la fenêtre gauche vers la gauche.</translation>
    </message>
    <message>
        <source>Rotate right window to the left.</source>
        <translation>Faire pivoter la fenêtre droite vers la gauche.</translation>
    </message>
    <message>
        <source>Reset rotation of both windows.</source>
        <translation>Réinitialiser la rotation des deux fenêtres.</translation>
    </message>
    <message>
        <source>Reset rotation of left window.</source>
        <translation>Réinitialiser la rotation de la fenêtre gauche.</translation>
    </message>
    <message>
        <source>Reset rotation of right window.</source>
        <translation>Réinitialiser la rotation de la fenêtre droite.</translation>
    </message>
    <message>
        <source>Rotate both windows to the right.</source>
        <translation>Faire pivoter les deux fenêtres vers la droite.</translation>
    </message>
    <message>
        <source>Rotate left window to the right.</source>
        <translation>Faire pivoter la fenêtre gauche vers la droite.</translation>
    </message>
    <message>
        <source>Rotate right window to the right.</source>
        <translation>Faire pivoter la fenêtre droite vers la droite.</translation>
    </message>
    <message>
        <source>North Orientation</source>
        <translation>Orientation nord</translation>
    </message>
    <message>
        <source>Click icons to rotate image left or right!</source>
        <translation>Cliquez sur les icônes pour faire pivoter l&apos;image vers la gauche ou la droite !</translation>
    </message>
    <message>
        <source>Panorama Correction</source>
        <translation>Correction du panorama</translation>
    </message>
    <message>
        <source>Click icons to adjust the Panorama view!</source>
        <translation>Cliquez sur les icônes pour ajuster la vue panoramique !</translation>
    </message>
    <message>
        <source>Mounting Correction</source>
        <translation>Correction du montage</translation>
    </message>
    <message>
        <source>Click icons to correct the mounting error!</source>
        <translation>Cliquez sur les icônes pour corriger l&apos;erreur de montage !</translation>
    </message>
    <message>
        <source>Left lens</source>
        <translation>Objectif gauche</translation>
    </message>
    <message>
        <source>Right lens</source>
        <translation>Objectif droit</translation>
    </message>
    <message>
        <source>Depending on where the right lens of the camera has been mounted, select Wall, Ceiling, or Floor</source>
        <translation>Selon l&apos;endroit où l&apos;objectif droit de la caméra est monté, choisissez Mur, Plafond ou Sol</translation>
    </message>
    <message>
        <source>Depending on where the left lens of the camera has been mounted, select Wall, Ceiling, or Floor</source>
        <translation>Selon l&apos;endroit où l&apos;objectif gauche de la caméra est monté, choisissez Mur, Plafond ou Sol</translation>
    </message>
    <message>
        <source>Depending on where the camera has been mounted, select Wall, Ceiling, or Floor</source>
        <translation>Selon l&apos;endroit où la caméra est montée, choisissez Mur, Plafond ou Sol</translation>
    </message>
    <message>
        <source>Mounting type:</source>
        <translation>Type de montage :</translation>
    </message>
    <message>
        <source>&lt;Mounting type&gt;</source>
        <translation>&lt;Type de montage&gt;</translation>
    </message>
    <message>
        <source>Display mode:</source>
        <translation>Mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>Wall (Vertical mounting)</source>
        <translation>Mur (montage vertical)</translation>
    </message>
    <message>
        <source>Ceiling (Horizontal mounting)</source>
        <translation>Plafond (montage horizontal)</translation>
    </message>
    <message>
        <source>Floor (Horizontal mounting)</source>
        <translation>Sol (montage horizontal)</translation>
    </message>
    <message>
        <source>Depending on the camera model, you can use this option to display various views of corrected (i.e. undistorted) images</source>
        <translation>Selon le modèle de caméra, cette option permet d&apos;afficher diverses vues d&apos;images corrigées (c.-à-d. sans distorsion)</translation>
    </message>
    <message>
        <source>Select the mounting types and the display modes.</source>
        <translation>Choisissez les types de montage et les modes d&apos;affichage.</translation>
    </message>
    <message>
        <source>Select the mounting type and the display mode.</source>
        <translation>Choisissez le type de montage et le mode d&apos;affichage.</translation>
    </message>
    <message>
        <source>Select the mounting types and the display modes:</source>
        <translation>Choisissez les types de montage et les modes d&apos;affichage :</translation>
    </message>
    <message>
        <source>Select the mounting type and the display mode:</source>
        <translation>Choisissez le type de montage et le mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Mur</translation>
    </message>
    <message>
        <source>You must select a mounting type for the right lens!</source>
        <translation>Vous devez choisir un type de montage pour l&apos;objectif droit !</translation>
    </message>
    <message>
        <source>You must select a mounting type for the left lens!</source>
        <translation>Vous devez choisir un type de montage pour l&apos;objectif gauche !</translation>
    </message>
    <message>
        <source>You must select a mounting type!</source>
        <translation>Vous devez choisir un type de montage !</translation>
    </message>
</context>
<context>
    <name>TqIntercomPage</name>
    <message>
        <source>Intercom Mode</source>
        <translation>Mode interphone</translation>
    </message>
    <message>
        <source>Hands-free talking</source>
        <translation>Mains libres</translation>
    </message>
    <message>
        <source>Microphone sensitivity and speaker volume are pre-adjusted to achieve best quality and cannot be modified.</source>
        <translation>La sensibilité du microphone et le volume du haut-parleur sont préréglés pour une qualité optimale et ne peuvent pas être modifiés.</translation>
    </message>
    <message>
        <source>Headset</source>
        <translation>Casque</translation>
    </message>
    <message>
        <source>Microphone sensitivity and speaker volume can be modified to meet personal needs.</source>
        <translation>La sensibilité du microphone et le volume du haut-parleur peuvent être réglés selon vos besoins.</translation>
    </message>
    <message>
        <source>Limited</source>
        <translation>Limité</translation>
    </message>
    <message>
        <source>Microphone sensitivity and speaker volume can be modified, but the audio channel will be muted during announcement via the camera speaker.</source>
        <translation>La sensibilité du microphone et le volume du haut-parleur peuvent être réglés, mais le canal audio est coupé pendant une annonce par le haut-parleur de la caméra.</translation>
    </message>
</context>
<context>
    <name>TqLayoutPage</name>
    <message>
        <source>Camera Configuration</source>
        <translation>Configuration des caméras</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; is ready to capture the selected cameras!</source>
        <translation>L&apos;&lt;b&gt;assistant&lt;/b&gt; %1 est prêt à prendre en charge les caméras sélectionnées !</translation>
    </message>
    <message>
        <source>Wizard</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>The Velmora IP camera &quot;%1&quot; can be used as a door station.&lt;br&gt;Would you like to configure this camera as a door station?</source>
        <translation>La caméra IP Velmora « %1 » peut être utilisée comme portier vidéo.&lt;br&gt;Voulez-vous configurer cette caméra comme portier vidéo ?</translation>
    </message>
    <message>
        <source>Reconfiguration of the selected cameras failed!</source>
        <translation>La reconfiguration des caméras sélectionnées a échoué !</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu être configurées !&lt;br&gt;</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; will now reconfigure the selected cameras...</source>
        <translation>L&apos;&lt;b&gt;assistant&lt;/b&gt; %1 va maintenant reconfigurer les caméras sélectionnées...</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Continuer quand même ?</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; will now reboot the selected cameras...</source>
        <translation>L&apos;&lt;b&gt;assistant&lt;/b&gt; %1 va maintenant redémarrer les caméras sélectionnées...</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; has now reconfigured the selected cameras!</source>
        <translation>L&apos;&lt;b&gt;assistant&lt;/b&gt; %1 a reconfiguré les caméras sélectionnées !</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be rebooted:&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu être redémarrées :&lt;br&gt;</translation>
    </message>
    <message>
        <source>The %1 &lt;b&gt;Wizard&lt;/b&gt; has now reconfigured and rebooted the selected cameras!</source>
        <translation>L&apos;&lt;b&gt;assistant&lt;/b&gt; %1 a reconfiguré et redémarré les caméras sélectionnées !</translation>
    </message>
    <message>
        <source>Rebooting of the selected cameras failed!</source>
        <translation>Le redémarrage des caméras sélectionnées a échoué !</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be accessed after rebooting the camera and waiting for a sufficient amount of time!&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes sont restées inaccessibles après leur redémarrage et un temps d&apos;attente suffisant !&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>TqLayoutWindow</name>
    <message>
        <source>Recording audio activated!</source>
        <translation>Enregistrement audio activé !</translation>
    </message>
    <message>
        <source>Recording audio deactivated!</source>
        <translation>Enregistrement audio désactivé !</translation>
    </message>
    <message>
        <source>Recording full image!</source>
        <translation>Enregistrement de l&apos;image complète !</translation>
    </message>
    <message>
        <source>Recording visible image!</source>
        <translation>Enregistrement de l&apos;image visible !</translation>
    </message>
</context>
<context>
    <name>TqMailBoxWidget</name>
    <message>
        <source>Play mailbox message:</source>
        <translation>Lire le message de la boîte vocale :</translation>
    </message>
    <message>
        <source>Record message</source>
        <translation>Enregistrer un message</translation>
    </message>
    <message>
        <source>secs.</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>TqMainWindow</name>
    <message>
        <source>Video Sources…</source>
        <translation>Sources vidéo…</translation>
    </message>
    <message>
        <source>Camera Update…</source>
        <translation>Mise à jour des caméras…</translation>
    </message>
    <message>
        <source>Camera Configuration…</source>
        <translation>Configuration des caméras…</translation>
    </message>
    <message>
        <source>The layout has been modified.&lt;br&gt;Do you want to save your changes?</source>
        <translation>La disposition a été modifiée.&lt;br&gt;Voulez-vous enregistrer vos modifications ?</translation>
    </message>
    <message>
        <source>Save Layout As...</source>
        <translation>Enregistrer la disposition sous...</translation>
    </message>
    <message>
        <source>TqHub Files (*.tlc)</source>
        <translation>Fichiers TqHub (*.tlc)</translation>
    </message>
    <message>
        <source>Sorry! Not yet implemented!</source>
        <translation>Désolé, cette fonction n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; cannot be saved: the layouts file %2 is damaged at line %3, column %4. The file was left as it is.</source>
        <translation>La fenêtre « %1 » ne peut pas être enregistrée : le fichier de dispositions %2 est endommagé à la ligne %3, colonne %4. Le fichier a été laissé tel quel.</translation>
    </message>
    <message>
        <source>The user level %1 applies at the next start of Orvane. Until then this window stays as it is.</source>
        <translation>Le niveau d&apos;utilisateur %1 s&apos;applique au prochain démarrage d&apos;Orvane. D&apos;ici là, cette fenêtre reste telle quelle.</translation>
    </message>
    <message>
        <source>The layout of the window &quot;%1&quot; could not be saved into %2: %3

Close the window without saving? Its changes are lost. Choose No to keep it open and save it again once the file can be written.</source>
        <translation>La disposition de la fenêtre « %1 » n&apos;a pas pu être enregistrée dans %2 : %3

Fermer la fenêtre sans enregistrer ? Ses modifications seront perdues. Choisissez Non pour la garder ouverte et l&apos;enregistrer à nouveau dès que le fichier pourra être écrit.</translation>
    </message>
    <message>
        <source>The window &quot;%1&quot; was not saved into %2: %3</source>
        <translation>La fenêtre « %1 » n&apos;a pas été enregistrée dans %2 : %3</translation>
    </message>
    <message>
        <source>the file is damaged at line %1, column %2</source>
        <translation>le fichier est endommagé à la ligne %1, colonne %2</translation>
    </message>
</context>
<context>
    <name>TqNodeInfoDialog</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Camera model:</source>
        <translation>Modèle de caméra :</translation>
    </message>
    <message>
        <source>Displays the camera model</source>
        <translation>Affiche le modèle de la caméra</translation>
    </message>
    <message>
        <source>Firmware version:</source>
        <translation>Version du micrologiciel :</translation>
    </message>
    <message>
        <source>Displays the current firmware version of the Velmora camera</source>
        <translation>Affiche la version actuelle du micrologiciel de la caméra Velmora</translation>
    </message>
    <message>
        <source>Factory IP:</source>
        <translation>IP d&apos;usine :</translation>
    </message>
    <message>
        <source>The camera factory IP is the unique identifier of a Velmora camera</source>
        <translation>L&apos;IP d&apos;usine est l&apos;identifiant unique d&apos;une caméra Velmora</translation>
    </message>
    <message>
        <source>Image resolution:</source>
        <translation>Résolution de l&apos;image :</translation>
    </message>
    <message>
        <source>Displays the current image resolution in pixels</source>
        <translation>Affiche la résolution actuelle de l&apos;image en pixels</translation>
    </message>
    <message>
        <source>Control Mode:</source>
        <translation>Mode de contrôle :</translation>
    </message>
    <message>
        <source>Bandwidth:</source>
        <translation>Bande passante :</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Displays the connection status of the Velmora camera</source>
        <translation>Affiche l&apos;état de connexion de la caméra Velmora</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>This is the address that the camera is currently connected to</source>
        <translation>L&apos;adresse par laquelle la caméra est actuellement connectée</translation>
    </message>
    <message>
        <source>Host name:</source>
        <translation>Nom d&apos;hôte :</translation>
    </message>
    <message>
        <source>This is the human-readable name of the camera</source>
        <translation>Le nom lisible de la caméra</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Recording mode:</source>
        <translation>Mode d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Record audio:</source>
        <translation>Enregistrer le son :</translation>
    </message>
    <message>
        <source>Recording target:</source>
        <translation>Cible d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Play sound:</source>
        <translation>Jouer un son :</translation>
    </message>
    <message>
        <source>Voice call:</source>
        <translation>Appel vocal :</translation>
    </message>
    <message>
        <source>Send e-mail:</source>
        <translation>Envoyer un e-mail :</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Continuous Recording</source>
        <translation>Enregistrement continu</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Enregistrement sur événement</translation>
    </message>
    <message>
        <source>Recording Off</source>
        <translation>Enregistrement désactivé</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>TqOperationMode</name>
    <message>
        <source>Operation Mode</source>
        <translation>Mode de fonctionnement</translation>
    </message>
    <message>
        <source>Switched Off Mode</source>
        <translation>Mode désactivé</translation>
    </message>
    <message>
        <source>Completely deactivate recording and messaging for all cameras.</source>
        <translation>Désactiver complètement l&apos;enregistrement et la messagerie pour toutes les caméras.</translation>
    </message>
    <message>
        <source>Normal Mode</source>
        <translation>Mode normal</translation>
    </message>
    <message>
        <source>Activate recording and messaging based on the current settings.</source>
        <translation>Activer l&apos;enregistrement et la messagerie selon les réglages actuels.</translation>
    </message>
    <message>
        <source>Alarm Planner Mode</source>
        <translation>Mode planificateur d&apos;alarmes</translation>
    </message>
    <message>
        <source>Activate recording and messaging according to your Alarm Planner settings.</source>
        <translation>Activer l&apos;enregistrement et la messagerie selon les réglages de votre planificateur d&apos;alarmes.</translation>
    </message>
    <message>
        <source>Apply To All Cameras</source>
        <translation>Appliquer à toutes les caméras</translation>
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
        <translation>LED</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>VoIP</source>
        <translation>VoIP</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Équipement</translation>
    </message>
    <message>
        <source>Door Station Options</source>
        <translation>Options du portier vidéo</translation>
    </message>
    <message>
        <source>Camera Options</source>
        <translation>Options de la caméra</translation>
    </message>
    <message>
        <source>Activate Microphone</source>
        <translation>Activer le microphone</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilité :</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevée</translation>
    </message>
    <message>
        <source>Activate Speaker</source>
        <translation>Activer le haut-parleur</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume :</translation>
    </message>
    <message>
        <source>Test Volume</source>
        <translation>Tester le volume</translation>
    </message>
    <message>
        <source>Echo Cancellation</source>
        <translation>Suppression d&apos;écho</translation>
    </message>
    <message>
        <source>Audio Messages</source>
        <translation>Messages audio</translation>
    </message>
    <message>
        <source>Activate LEDs</source>
        <translation>Activer les LED</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <translation>Comportement :</translation>
    </message>
    <message>
        <source>Show recording state</source>
        <translation>Afficher l&apos;état d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Show camera access </source>
        <translation>Afficher l&apos;accès à la caméra </translation>
    </message>
    <message>
        <source>Activate Illumination LEDs</source>
        <translation>Activer les LED d&apos;éclairage</translation>
    </message>
    <message>
        <source>Automatic Brightness</source>
        <translation>Luminosité automatique</translation>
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
        <translation>Activer les LED des boutons lumière et sonnette</translation>
    </message>
    <message>
        <source>Router:</source>
        <translation>Routeur :</translation>
    </message>
    <message>
        <source>DNS server:</source>
        <translation>Serveur DNS :</translation>
    </message>
    <message>
        <source>Please enter a DNS server address for address name resolution</source>
        <translation>Veuillez saisir l&apos;adresse d&apos;un serveur DNS pour la résolution des noms</translation>
    </message>
    <message>
        <source>Security:</source>
        <translation>Sécurité :</translation>
    </message>
    <message>
        <source>Use secure connections (SSL)</source>
        <translation>Utiliser des connexions sécurisées (SSL)</translation>
    </message>
    <message>
        <source>Synchronize date and time with time server (NTP)</source>
        <translation>Synchroniser la date et l&apos;heure avec un serveur de temps (NTP)</translation>
    </message>
    <message>
        <source>Time server:</source>
        <translation>Serveur de temps :</translation>
    </message>
    <message>
        <source>Please select one of the predefined public time servers or enter the address of a different time server</source>
        <translation>Veuillez choisir l&apos;un des serveurs de temps publics prédéfinis ou saisir l&apos;adresse d&apos;un autre serveur de temps</translation>
    </message>
    <message>
        <source>Synchronize date and time with master camera</source>
        <translation>Synchroniser la date et l&apos;heure avec la caméra maître</translation>
    </message>
    <message>
        <source>Select master camera:</source>
        <translation>Choisir la caméra maître :</translation>
    </message>
    <message>
        <source>Please select the most reliable camera to use as time master.&lt;br&gt;This camera is responsible for the synchronization of the internal clocks of all cameras.</source>
        <translation>Veuillez choisir la caméra la plus fiable comme maître de temps.&lt;br&gt;Cette caméra est chargée de synchroniser les horloges internes de toutes les caméras.</translation>
    </message>
    <message>
        <source>Operate as time server master camera for other cameras</source>
        <translation>Servir de caméra maître de temps pour les autres caméras</translation>
    </message>
    <message>
        <source>Set Date and Time Now...</source>
        <translation>Régler la date et l&apos;heure maintenant...</translation>
    </message>
    <message>
        <source>Click to set the camera time to your computer&apos;s current time.&lt;br&gt;
You can set the camera time only if it has not been configured to synchronize with a time server or master camera. Uncheck the synchronizing options and press Apply.</source>
        <translation>Cliquez pour régler l&apos;heure de la caméra sur l&apos;heure actuelle de votre ordinateur.&lt;br&gt;
Vous ne pouvez régler l&apos;heure de la caméra que si elle n&apos;est pas synchronisée avec un serveur de temps ou une caméra maître. Décochez les options de synchronisation et cliquez sur Appliquer.</translation>
    </message>
    <message>
        <source>dd.MM.yy HH:mm:ss</source>
        <translation>dd/MM/yy HH:mm:ss</translation>
    </message>
    <message>
        <source>Activate SIP telephony</source>
        <translation>Activer la téléphonie SIP</translation>
    </message>
    <message>
        <source>SMTP server:</source>
        <translation>Serveur SMTP :</translation>
    </message>
    <message>
        <source>Please select one of the predefined SMTP servers or enter the address of a different SMTP server</source>
        <translation>Veuillez choisir l&apos;un des serveurs SMTP prédéfinis ou saisir l&apos;adresse d&apos;un autre serveur SMTP</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Please enter the port of the SMTP server. The default port is 25.</source>
        <translation>Veuillez saisir le port du serveur SMTP. Le port par défaut est 25.</translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Authentification :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>SMTP login</source>
        <translation>Connexion SMTP</translation>
    </message>
    <message>
        <source>POP before SMTP</source>
        <translation>POP avant SMTP</translation>
    </message>
    <message>
        <source>POP3 server:</source>
        <translation>Serveur POP3 :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Enable recording on</source>
        <translation>Activer l&apos;enregistrement sur</translation>
    </message>
    <message>
        <source>Format SD card…</source>
        <translation>Formater la carte SD…</translation>
    </message>
    <message>
        <source>Shared Folder</source>
        <translation>Dossier partagé</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Shared folder:</source>
        <translation>Dossier partagé :</translation>
    </message>
    <message>
        <source>Quota</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Max. storage size:</source>
        <translation>Taille de stockage max. :</translation>
    </message>
    <message>
        <source> MB</source>
        <translation> Mo</translation>
    </message>
    <message>
        <source>Maximum size in megabytes used to store alarm images and sequences. Minimum value is 512 MB.</source>
        <translation>Taille maximale en mégaoctets pour stocker les images et séquences d&apos;alarme. La valeur minimale est 512 Mo.</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
    <message>
        <source>Additional size in megabytes used to store alarm images and sequences in burst mode.</source>
        <translation>Taille supplémentaire en mégaoctets pour stocker les images et séquences d&apos;alarme en mode rafale.</translation>
    </message>
    <message>
        <source>reserve</source>
        <translation>réserve</translation>
    </message>
    <message>
        <source>Max. age:</source>
        <translation>Âge max. :</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Maximum time to keep alarm images and sequences before removing.</source>
        <translation>Durée maximale de conservation des images et séquences d&apos;alarme avant suppression.</translation>
    </message>
    <message>
        <source> hours</source>
        <translation> heures</translation>
    </message>
    <message>
        <source>Maximum time to keep alarm images and sequences before removing. </source>
        <translation>Durée maximale de conservation des images et séquences d&apos;alarme avant suppression. </translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>Max. sequences:</source>
        <translation>Séquences max. :</translation>
    </message>
    <message>
        <source>Maximum number of sequences to store. Minimum is 20 sequences.</source>
        <translation>Nombre maximal de séquences à stocker. Le minimum est de 20 séquences.</translation>
    </message>
    <message>
        <source>Doorbell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>Select the number of additional doorbell modules attached to the door station:</source>
        <translation>Choisissez le nombre de modules de sonnette supplémentaires raccordés au portier :</translation>
    </message>
    <message>
        <source>No additional doorbell</source>
        <translation>Aucune sonnette supplémentaire</translation>
    </message>
    <message>
        <source>1 doorbell</source>
        <translation>1 sonnette</translation>
    </message>
    <message>
        <source>2 doorbells</source>
        <translation>2 sonnettes</translation>
    </message>
    <message>
        <source>3 doorbells</source>
        <translation>3 sonnettes</translation>
    </message>
    <message>
        <source>4 doorbells</source>
        <translation>4 sonnettes</translation>
    </message>
    <message>
        <source>Position sensors connected to your door station:</source>
        <translation>Capteurs de position raccordés à votre portier :</translation>
    </message>
    <message>
        <source>Door position sensor</source>
        <translation>Capteur de position de porte</translation>
    </message>
    <message>
        <source>Lock position sensor</source>
        <translation>Capteur de position de serrure</translation>
    </message>
    <message>
        <source>Automatic configuration on reboot when bell key pressed:</source>
        <translation>Configuration automatique au redémarrage si le bouton de sonnette est enfoncé :</translation>
    </message>
    <message>
        <source>Automatic configuration enabled.</source>
        <translation>Configuration automatique activée.</translation>
    </message>
    <message>
        <source>TqAnalytics</source>
        <translation>TqAnalytics</translation>
    </message>
    <message>
        <source>Enable TqAnalytics</source>
        <translation>Activer TqAnalytics</translation>
    </message>
    <message>
        <source>Save reference image</source>
        <translation>Enregistrer l&apos;image de référence</translation>
    </message>
    <message>
        <source>Detection</source>
        <translation>Détection</translation>
    </message>
    <message>
        <source>Mounting height:</source>
        <translation>Hauteur de montage :</translation>
    </message>
    <message>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <source>Set the mounting height of the camera. This is necessary to properly display the heatmap.</source>
        <translation>Indiquez la hauteur de montage de la caméra. Elle est nécessaire pour afficher correctement la carte de chaleur.</translation>
    </message>
    <message>
        <source>Low-light suppression:</source>
        <translation>Suppression en faible lumière :</translation>
    </message>
    <message>
        <source>Disables TqAnalytics if the illumination drops below the selected value.</source>
        <translation>Désactive TqAnalytics si l&apos;éclairage descend sous la valeur choisie.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>The higher the value, the greater the difference between the object and the background has to be in order to be detected.</source>
        <translation>Plus la valeur est élevée, plus la différence entre l&apos;objet et l&apos;arrière-plan doit être grande pour que l&apos;objet soit détecté.</translation>
    </message>
    <message>
        <source>Counting line deadtime:</source>
        <translation>Temps mort de la ligne de comptage :</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Set deadtime of counting line for each object.</source>
        <translation>Définissez le temps mort de la ligne de comptage pour chaque objet.</translation>
    </message>
    <message>
        <source>Environment</source>
        <translation>Environnement</translation>
    </message>
    <message>
        <source>Light and shadow:</source>
        <translation>Lumière et ombre :</translation>
    </message>
    <message>
        <source>The quality of the analysis depends on the light and shadow conditions in the detection areas. Select one of the predefined setups or configure a custom setup.</source>
        <translation>La qualité de l&apos;analyse dépend des conditions de lumière et d&apos;ombre dans les zones de détection. Choisissez l&apos;un des réglages prédéfinis ou configurez un réglage personnalisé.</translation>
    </message>
    <message>
        <source>Illumination conditions:</source>
        <translation>Conditions d&apos;éclairage :</translation>
    </message>
    <message>
        <source>The quality of the analysis also depends on how illumination changes.</source>
        <translation>La qualité de l&apos;analyse dépend aussi de la façon dont l&apos;éclairage change.</translation>
    </message>
    <message>
        <source>Shadow detection:</source>
        <translation>Détection des ombres :</translation>
    </message>
    <message>
        <source>Coarse structure/dark background</source>
        <translation>Structure grossière/arrière-plan sombre</translation>
    </message>
    <message>
        <source>Select this shadow detection method if the background shows coarse structures or is dark.</source>
        <translation>Choisissez cette méthode de détection des ombres si l&apos;arrière-plan présente des structures grossières ou est sombre.</translation>
    </message>
    <message>
        <source>Fine structure/light background</source>
        <translation>Structure fine/arrière-plan clair</translation>
    </message>
    <message>
        <source>Select this shadow detection method if the background shows fine structures or is light.</source>
        <translation>Choisissez cette méthode de détection des ombres si l&apos;arrière-plan présente des structures fines ou est clair.</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Set the level of sensitivity for shadow detection.</source>
        <translation>Définissez le niveau de sensibilité de la détection des ombres.</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Counting lines</source>
        <translation>Lignes de comptage</translation>
    </message>
    <message>
        <source>Select how to show the counting lines.</source>
        <translation>Choisissez comment afficher les lignes de comptage.</translation>
    </message>
    <message>
        <source>Line IDs</source>
        <translation>ID des lignes</translation>
    </message>
    <message>
        <source>Show the given line IDs at the tip of each line.</source>
        <translation>Affiche l&apos;ID attribué à la pointe de chaque ligne.</translation>
    </message>
    <message>
        <source>Counter values</source>
        <translation>Valeurs des compteurs</translation>
    </message>
    <message>
        <source>Show the current counter values next to the center of each line.</source>
        <translation>Affiche les valeurs actuelles des compteurs à côté du centre de chaque ligne.</translation>
    </message>
    <message>
        <source>Detection area</source>
        <translation>Zone de détection</translation>
    </message>
    <message>
        <source>Show the configured detection area in the live image and in recordings.</source>
        <translation>Affiche la zone de détection configurée dans l&apos;image en direct et dans les enregistrements.</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Select color used for the counting lines. A line is highlighted using the complementary color.</source>
        <translation>Choisissez la couleur des lignes de comptage. Une ligne est mise en évidence avec la couleur complémentaire.</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Select color used for the counter values and line IDs.</source>
        <translation>Choisissez la couleur des valeurs des compteurs et des ID des lignes.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Enable visualization of bounding boxes by selecting a color.</source>
        <translation>Choisissez une couleur pour afficher les cadres des objets.</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Trajectoire</translation>
    </message>
    <message>
        <source>Enable visualization of object tracks by selecting a color.</source>
        <translation>Choisissez une couleur pour afficher les trajectoires des objets.</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Enable visualization of object halos by selecting a color. This visualization should only be used during the configuration process since it reduces the frame rate of the camera.</source>
        <translation>Choisissez une couleur pour afficher les halos des objets. Cette visualisation ne doit servir que pendant la configuration, car elle réduit la fréquence d&apos;images de la caméra.</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Set the transparency of the object halos.</source>
        <translation>Définissez la transparence des halos des objets.</translation>
    </message>
    <message>
        <source>Heatmap</source>
        <translation>Carte de chaleur</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show the heatmap since the last reset of TqAnalytics in the live image and in the recordings.  This visualization should only be used during the configuration process since it reduces the frame rate of the camera.</source>
        <translation>Affiche la carte de chaleur depuis la dernière réinitialisation de TqAnalytics dans l&apos;image en direct et dans les enregistrements.  Cette visualisation ne doit servir que pendant la configuration, car elle réduit la fréquence d&apos;images de la caméra.</translation>
    </message>
    <message>
        <source>Set minimum value to visualize in percent. Lower values will be cut from the heatmap.</source>
        <translation>Définissez la valeur minimale affichée en pourcentage. Les valeurs inférieures sont retirées de la carte de chaleur.</translation>
    </message>
    <message>
        <source>Set maximum value to visualize in percent. The heatmap colors will be distributed between minimum and maximum.</source>
        <translation>Définissez la valeur maximale affichée en pourcentage. Les couleurs de la carte de chaleur sont réparties entre le minimum et le maximum.</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>Include the legend of the heatmap, if the heatmap is displayed. Percentages will be mapped to objects per hour.</source>
        <translation>Inclut la légende de la carte de chaleur lorsqu&apos;elle est affichée. Les pourcentages sont convertis en objets par heure.</translation>
    </message>
    <message>
        <source>Report Profiles</source>
        <translation>Profils de rapport</translation>
    </message>
    <message>
        <source>Configure Counting Line Report Profiles...</source>
        <translation>Configurer les profils de rapport des lignes de comptage...</translation>
    </message>
    <message>
        <source>Configure Heatmap Report Profiles...</source>
        <translation>Configurer les profils de rapport de la carte de chaleur...</translation>
    </message>
    <message>
        <source>Next Camera...</source>
        <translation>Caméra suivante...</translation>
    </message>
    <message>
        <source>Apply To All Cameras</source>
        <translation>Appliquer à toutes les caméras</translation>
    </message>
    <message>
        <source>Your changes have not been applied yet. Discard them and show the next camera?</source>
        <translation>Vos modifications n&apos;ont pas encore été appliquées. Les abandonner et afficher la caméra suivante ?</translation>
    </message>
    <message>
        <source>Camera Options: All Cameras</source>
        <translation>Options de la caméra : toutes les caméras</translation>
    </message>
    <message>
        <source>Door Station Options: </source>
        <translation>Options du portier : </translation>
    </message>
    <message>
        <source>Camera Options: </source>
        <translation>Options de la caméra : </translation>
    </message>
    <message>
        <source>This entry contains characters that cannot be sent to the camera.</source>
        <translation>Cette saisie contient des caractères qui ne peuvent pas être envoyés à la caméra.</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be configured!&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu être configurées !&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please enter a valid IP address!</source>
        <translation>Veuillez saisir une adresse IP valide !</translation>
    </message>
    <message>
        <source>Do you really want to change the default route?</source>
        <translation>Voulez-vous vraiment modifier la route par défaut ?</translation>
    </message>
    <message>
        <source>Router (Gateway)</source>
        <translation>Routeur (passerelle)</translation>
    </message>
    <message>
        <source>Please note that the camera(s) may not be reachable via Internet after changing the gateway IP address.</source>
        <translation>Veuillez noter que la ou les caméras peuvent ne plus être accessibles par Internet après la modification de l&apos;adresse IP de la passerelle.</translation>
    </message>
    <message>
        <source>Please enter a DNS address when using a name as NTP server address!</source>
        <translation>Veuillez saisir une adresse DNS si vous utilisez un nom comme adresse du serveur NTP !</translation>
    </message>
    <message>
        <source>Please enter a DNS address when using a name as SMTP server address!</source>
        <translation>Veuillez saisir une adresse DNS si vous utilisez un nom comme adresse du serveur SMTP !</translation>
    </message>
    <message>
        <source>Please enter a valid maximum age for your recordings!</source>
        <translation>Veuillez saisir un âge maximal valide pour vos enregistrements !</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) need to be rebooted to apply the changes!&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes doivent être redémarrées pour appliquer les modifications :&lt;br&gt;</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be rebooted:&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu être redémarrées :&lt;br&gt;</translation>
    </message>
    <message>
        <source>The recording target could not be configured!&lt;br&gt;Please try again.</source>
        <translation>La cible d&apos;enregistrement n&apos;a pas pu être configurée !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The door station settings could not be configured!&lt;br&gt;Please try again.</source>
        <translation>Les réglages du portier n&apos;ont pas pu être configurés !&lt;br&gt;Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Same as this computer (</source>
        <translation>Comme cet ordinateur (</translation>
    </message>
    <message>
        <source>Please change the &lt;b&gt;Intercom Mode&lt;/b&gt; (go to &lt;b&gt;Preferences &gt; Intercom&lt;/b&gt;) to &lt;b&gt;Headset&lt;/b&gt; or &lt;b&gt;Limited&lt;/b&gt; in order to adjust the audio settings.</source>
        <translation>Veuillez régler le &lt;b&gt;mode interphone&lt;/b&gt; (dans &lt;b&gt;Préférences &gt; Portier vidéo&lt;/b&gt;) sur &lt;b&gt;Casque&lt;/b&gt; ou &lt;b&gt;Limité&lt;/b&gt; pour pouvoir ajuster les réglages audio.</translation>
    </message>
    <message>
        <source>Do you really want to synchronize the camera time with your current computer time?</source>
        <translation>Voulez-vous vraiment synchroniser l&apos;heure de la caméra avec l&apos;heure actuelle de votre ordinateur ?</translation>
    </message>
    <message>
        <source>Synchronize Time</source>
        <translation>Synchroniser l&apos;heure</translation>
    </message>
    <message>
        <source>Please note that the timestamps of old recordings are not changed.</source>
        <translation>Veuillez noter que les horodatages des anciens enregistrements ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Click OK to save the current image as reference image for heatmap reports. An existing reference image will be replaced.</source>
        <translation>Cliquez sur OK pour enregistrer l&apos;image actuelle comme image de référence des rapports de carte thermique. Une image de référence existante sera remplacée.</translation>
    </message>
    <message>
        <source>Reference image not supported by camera!</source>
        <translation>Image de référence non prise en charge par la caméra !</translation>
    </message>
    <message>
        <source>Click OK to delete the current reference image.</source>
        <translation>Cliquez sur OK pour supprimer l&apos;image de référence actuelle.</translation>
    </message>
    <message>
        <source>Error occurred while saving the reference image!</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement de l&apos;image de référence !</translation>
    </message>
    <message>
        <source>Error occurred while deleting the reference image!</source>
        <translation>Une erreur s&apos;est produite lors de la suppression de l&apos;image de référence !</translation>
    </message>
    <message>
        <source>New Account</source>
        <translation>Nouveau compte</translation>
    </message>
    <message>
        <source>Enable TqAnalytics (create TqAnalytics volume)</source>
        <translation>Activer TqAnalytics (créer le volume TqAnalytics)</translation>
    </message>
    <message>
        <source>Please wait while reconfiguring camera &quot;^0&quot; ...</source>
        <translation>Veuillez patienter pendant la reconfiguration de la caméra « ^0 » ...</translation>
    </message>
    <message>
        <source>NFS File Server</source>
        <translation>Serveur de fichiers NFS</translation>
    </message>
    <message>
        <source>SMB/CIFS File Server</source>
        <translation>Serveur de fichiers SMB/CIFS</translation>
    </message>
    <message>
        <source>SD Card Formatting</source>
        <translation>Formatage de la carte SD</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>The time could not be set on these cameras:
%1</source>
        <translation>L&apos;heure n&apos;a pas pu être réglée sur ces caméras :
%1</translation>
    </message>
    <message>
        <source>Please enter a time server address when synchronizing with a time server (NTP)!</source>
        <translation>Veuillez saisir l&apos;adresse d&apos;un serveur de temps si vous synchronisez avec un serveur de temps (NTP) !</translation>
    </message>
    <message>
        <source>a line break</source>
        <translation>un saut de ligne</translation>
    </message>
    <message>
        <source>the character &quot;%1&quot;</source>
        <translation>le caractère « %1 »</translation>
    </message>
    <message>
        <source>The entry &quot;%1&quot; contains %2, which cannot be sent to the camera.</source>
        <translation>L&apos;entrée « %1 » ne peut pas être envoyée à la caméra : elle contient %2.</translation>
    </message>
    <message>
        <source>more than %1 characters</source>
        <translation>plus de %1 caractères</translation>
    </message>
    <message>
        <source>a control character</source>
        <translation>un caractère de contrôle</translation>
    </message>
    <message>
        <source>The options of &lt;b&gt;%1&lt;/b&gt; could not be read: it refuses the user name and password stored for it.&lt;br&gt;Please enter them again in the camera&apos;s settings.</source>
        <translation>Les options de &lt;b&gt;%1&lt;/b&gt; n&apos;ont pas pu être lues : elle refuse le nom d&apos;utilisateur et le mot de passe enregistrés pour elle.&lt;br&gt;Veuillez les saisir à nouveau dans les réglages de la caméra.</translation>
    </message>
</context>
<context>
    <name>TqPreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Behavior</source>
        <translation>Comportement</translation>
    </message>
    <message>
        <source>Door Station</source>
        <translation>Portier vidéo</translation>
    </message>
    <message>
        <source>Intercom</source>
        <translation>Portier vidéo</translation>
    </message>
</context>
<context>
    <name>TqPrivacyModeDialog</name>
    <message>
        <source>Privacy Mode</source>
        <translation>Mode confidentialité</translation>
    </message>
    <message>
        <source>Do you really want to restrict the access to all cameras?&lt;br&gt;&lt;br&gt;Access to all your cameras will be restricted to the following randomly generated user name and password.&lt;br&gt;&lt;br&gt;You must remember them if you want to unlock the restriction from a different computer!</source>
        <translation>Voulez-vous vraiment restreindre l&apos;accès à toutes les caméras ?&lt;br&gt;&lt;br&gt;L&apos;accès à toutes vos caméras sera limité au nom d&apos;utilisateur et au mot de passe suivants, générés au hasard.&lt;br&gt;&lt;br&gt;Vous devez les retenir si vous voulez lever la restriction depuis un autre ordinateur !</translation>
    </message>
    <message>
        <source>Show user name and password</source>
        <translation>Afficher le nom d&apos;utilisateur et le mot de passe</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>Nom d&apos;utilisateur : </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Mot de passe : </translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message>
        <source>A valid user name must not be shorter than 3 or longer than 16 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un nom d&apos;utilisateur valide compte au moins 3 et au plus 16 caractères et ne peut contenir que les caractères &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; et &apos;_&apos;.</translation>
    </message>
    <message>
        <source>A valid password must not be shorter than 5 or longer than 8 characters and you can only use the characters &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; and &apos;_&apos;.</source>
        <translation>Un mot de passe valide compte au moins 5 et au plus 8 caractères et ne peut contenir que les caractères &apos;a..z&apos;, &apos;A..Z&apos;, &apos;0..9&apos;, &apos;.&apos;, &apos;-&apos; et &apos;_&apos;.</translation>
    </message>
    <message>
        <source>Please note that the user name and password you entered are only valid for this activation of the Privacy Mode!&lt;br&gt;When activating the Privacy Mode the next time, Orvane will generate new random user names and passwords to securely restrict access to your cameras.&lt;br&gt;Do you really want this dialog not to be shown again?</source>
        <translation>Veuillez noter que le nom d&apos;utilisateur et le mot de passe saisis ne valent que pour cette activation du mode confidentialité !&lt;br&gt;À la prochaine activation du mode confidentialité, Orvane générera de nouveaux noms d&apos;utilisateur et mots de passe aléatoires pour restreindre l&apos;accès à vos caméras en toute sécurité.&lt;br&gt;Voulez-vous vraiment ne plus voir ce dialogue ?</translation>
    </message>
    <message>
        <source>Random Keys</source>
        <translation>Clés aléatoires</translation>
    </message>
</context>
<context>
    <name>TqProfilesDialog</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Add New Profile</source>
        <translation>Ajouter un profil</translation>
    </message>
</context>
<context>
    <name>TqResetPage</name>
    <message>
        <source>Select Integration with Orvane</source>
        <translation>Choisir l&apos;intégration à Orvane</translation>
    </message>
    <message>
        <source>In order to work properly with %1, it is highly recommended to completely integrate the camera(s) with %1.</source>
        <translation>Pour fonctionner correctement avec %1, il est fortement recommandé d&apos;intégrer complètement la ou les caméras à %1.</translation>
    </message>
</context>
<context>
    <name>TqResetWidget</name>
    <message>
        <source>Complete Integration</source>
        <translation>Intégration complète</translation>
    </message>
    <message>
        <source>Complete Integration (only cameras not yet completely integrated)</source>
        <translation>Intégration complète (uniquement les caméras pas encore complètement intégrées)</translation>
    </message>
    <message>
        <source>Limited Integration</source>
        <translation>Intégration limitée</translation>
    </message>
    <message>
        <source>Keep automatic configuration settings</source>
        <translation>Conserver les réglages de la configuration automatique</translation>
    </message>
    <message>
        <source>Quick Start</source>
        <translation>Démarrage rapide</translation>
    </message>
    <message>
        <source>Orvane will reset the configuration of the camera(s) except for the network settings!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane va réinitialiser la configuration de la ou des caméras, à l&apos;exception des paramètres réseau !&lt;br&gt;Vous configurerez Orvane au cours des étapes suivantes.</translation>
    </message>
    <message>
        <source>Orvane will reset the configuration of the camera(s) that are not yet integrated except for the network settings!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane va réinitialiser la configuration de la ou des caméras pas encore intégrées, à l&apos;exception des paramètres réseau !&lt;br&gt;Vous configurerez Orvane au cours des étapes suivantes.</translation>
    </message>
    <message>
        <source>Orvane will keep the configuration of the camera(s)!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane va conserver la configuration de la ou des caméras !&lt;br&gt;Vous configurerez Orvane au cours des étapes suivantes.</translation>
    </message>
    <message>
        <source>Orvane will keep the current automatic configuration of the camera(s)!&lt;br&gt;You will configure Orvane during the following steps.</source>
        <translation>Orvane va conserver la configuration automatique actuelle de la ou des caméras !&lt;br&gt;Vous configurerez Orvane au cours des étapes suivantes.</translation>
    </message>
    <message>
        <source>Orvane will keep the configuration of the camera(s)!&lt;br&gt;Orvane will be set to default settings.</source>
        <translation>Orvane va conserver la configuration de la ou des caméras !&lt;br&gt;Orvane sera réglé sur les paramètres par défaut.</translation>
    </message>
    <message>
        <source>Orvane will reset the selected camera(s) to Orvane defaults, but will keep their current network settings!&lt;br&gt;Note that the current access data will also be reset to the default user name and password, but you will be asked to set a new user name and password later on.</source>
        <translation>Orvane va rétablir les réglages par défaut d&apos;Orvane sur la ou les caméras sélectionnées, tout en conservant leurs paramètres réseau actuels !&lt;br&gt;Notez que les données d&apos;accès actuelles seront elles aussi rétablies au nom d&apos;utilisateur et au mot de passe par défaut, mais il vous sera demandé plus tard de définir un nouveau nom d&apos;utilisateur et un nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Orvane will reset only the camera(s) not yet configured to Orvane defaults, but will keep their current network settings!!&lt;br&gt;Note that the current access data will also be reset to the default user name and password, but you will be asked to set a new user name and password later on.</source>
        <translation>Orvane va rétablir les réglages par défaut d&apos;Orvane uniquement sur la ou les caméras pas encore configurées, tout en conservant leurs paramètres réseau actuels !!&lt;br&gt;Notez que les données d&apos;accès actuelles seront elles aussi rétablies au nom d&apos;utilisateur et au mot de passe par défaut, mais il vous sera demandé plus tard de définir un nouveau nom d&apos;utilisateur et un nouveau mot de passe.</translation>
    </message>
    <message>
        <source>Orvane will keep the current configuration of the camera(s)!&lt;br&gt;Access data (i.e. user name and password) will also not be changed!&lt;br&gt;Note that some functions of Orvane may be limited!</source>
        <translation>Orvane va conserver la configuration actuelle de la ou des caméras !&lt;br&gt;Les données d&apos;accès (c.-à-d. nom d&apos;utilisateur et mot de passe) ne seront pas modifiées non plus !&lt;br&gt;Notez que certaines fonctions d&apos;Orvane peuvent être limitées !</translation>
    </message>
    <message>
        <source>Orvane will keep the current automatic configuration of the camera(s)!&lt;br&gt;However, you will be asked to set a user name and password for access control.&lt;br&gt;Note that you can also set up a more detailed bell rule configuration.</source>
        <translation>Orvane va conserver la configuration automatique actuelle de la ou des caméras !&lt;br&gt;Il vous sera toutefois demandé de définir un nom d&apos;utilisateur et un mot de passe pour le contrôle d&apos;accès.&lt;br&gt;Notez que vous pouvez aussi configurer des règles de sonnerie plus détaillées.</translation>
    </message>
    <message>
        <source>Orvane will automatically add the selected camera(s) without asking further questions.</source>
        <translation>Orvane va ajouter automatiquement la ou les caméras sélectionnées sans poser d&apos;autres questions.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: The selected door cameras have already been configured by the camera&apos;s &lt;b&gt;automatic configuration&lt;/b&gt; process. You can reset them again anyway or keep the automatic configuration (recommended). You can change this configuration at any time later on.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt; : les caméras de portier sélectionnées ont déjà été configurées par la &lt;b&gt;configuration automatique&lt;/b&gt; de la caméra. Vous pouvez quand même les réinitialiser ou conserver la configuration automatique (recommandé). Vous pourrez modifier cette configuration à tout moment par la suite.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: If you just want to try out Orvane without changing the configuration or you have manually configured your cameras, you can keep the current camera configurations.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt; : si vous voulez seulement essayer Orvane sans modifier la configuration, ou si vous avez configuré vos caméras manuellement, vous pouvez conserver les configurations actuelles des caméras.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note&lt;/b&gt;: Orvane has already reset and configured all selected cameras.  You can reset them again anyway or keep the current configuration.</source>
        <translation>&lt;b&gt;Remarque&lt;/b&gt; : Orvane a déjà réinitialisé et configuré toutes les caméras sélectionnées. Vous pouvez quand même les réinitialiser ou conserver la configuration actuelle.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Note:&lt;/b&gt; Orvane has already reset and configured the following cameras:&lt;br&gt;</source>
        <translation>&lt;b&gt;Remarque :&lt;/b&gt; Orvane a déjà réinitialisé et configuré les caméras suivantes :&lt;br&gt;</translation>
    </message>
    <message>
        <source>You can therefore only reset the new cameras or keep all current camera configurations.</source>
        <translation>Vous pouvez donc seulement réinitialiser les nouvelles caméras ou conserver toutes les configurations actuelles des caméras.</translation>
    </message>
</context>
<context>
    <name>TqSelectPage</name>
    <message>
        <source>Camera Selection</source>
        <translation>Sélection des caméras</translation>
    </message>
    <message>
        <source>Please select up to %1 cameras to monitor and configure with %2.</source>
        <translation>Veuillez sélectionner jusqu&apos;à %1 caméras à surveiller et configurer avec %2.</translation>
    </message>
    <message>
        <source>Please select up to %1 additional cameras to monitor and configure with %2.</source>
        <translation>Veuillez sélectionner jusqu&apos;à %1 caméras supplémentaires à surveiller et configurer avec %2.</translation>
    </message>
    <message>
        <source>You can double-click on a camera to change its name.&lt;br&gt;Use the context menu (right-click) to add a camera manually.</source>
        <translation>Double-cliquez sur une caméra pour modifier son nom.&lt;br&gt;Utilisez le menu contextuel (clic droit) pour ajouter une caméra manuellement.</translation>
    </message>
    <message>
        <source>Sorry!&lt;br&gt;You can only use up to %1 cameras in Orvane.</source>
        <translation>Désolé !&lt;br&gt;Vous ne pouvez utiliser que %1 caméras au maximum dans Orvane.</translation>
    </message>
    <message>
        <source>Do you really want to manage the following Velmora IP camera(s)?&lt;br&gt;</source>
        <translation>Voulez-vous vraiment gérer les caméras IP Velmora suivantes ?&lt;br&gt;</translation>
    </message>
    <message>
        <source>Please note that the current configuration of the cameras will not be changed until you choose the &quot;Complete Integration&quot; option in the following step.&lt;br&gt;Since Orvane stores the current configuration (i.e., before integrating the cameras), you can restore this configuration automatically when removing the cameras from Orvane!</source>
        <translation>Notez que la configuration actuelle des caméras ne sera modifiée que lorsque vous choisirez l&apos;option « Intégration complète » à l&apos;étape suivante.&lt;br&gt;Comme Orvane enregistre la configuration actuelle (c.-à-d. avant l&apos;intégration des caméras), vous pourrez restaurer automatiquement cette configuration en retirant les caméras d&apos;Orvane !</translation>
    </message>
    <message>
        <source>The current configuration of the following Velmora IP camera(s) could not be captured!&lt;br&gt;</source>
        <translation>La configuration actuelle des caméras IP Velmora suivantes n&apos;a pas pu être relevée !&lt;br&gt;</translation>
    </message>
    <message>
        <source>Continue anyway?</source>
        <translation>Continuer quand même ?</translation>
    </message>
    <message>
        <source>Orvane will not be able to restore their configuration when they are removed.</source>
        <translation>Orvane ne pourra pas restaurer leur configuration lorsqu&apos;elles seront retirées.</translation>
    </message>
</context>
<context>
    <name>TqSelectWidget</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvée</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Joignable</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Mode confidentialité</translation>
    </message>
    <message>
        <source>Invalid network</source>
        <translation>Réseau non valide</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Status of the video sources</source>
        <translation>État des sources vidéo</translation>
    </message>
    <message>
        <source>Click to add a new video source</source>
        <translation>Cliquez pour ajouter une nouvelle source vidéo</translation>
    </message>
    <message>
        <source>Click to remove the selected video source</source>
        <translation>Cliquez pour retirer la source vidéo sélectionnée</translation>
    </message>
    <message>
        <source>Click to edit the settings of the selected video source</source>
        <translation>Cliquez pour modifier les réglages de la source vidéo sélectionnée</translation>
    </message>
    <message>
        <source>Click to setup a network proxy</source>
        <translation>Cliquez pour configurer un proxy réseau</translation>
    </message>
    <message>
        <source>Enter a filter to show only the video sources whose name, address, model or version contain this key</source>
        <translation>Saisissez un filtre pour n&apos;afficher que les sources vidéo dont le nom, l&apos;adresse, le modèle ou la version contient ce terme</translation>
    </message>
    <message>
        <source>Press to clear the filter and to show all cameras</source>
        <translation>Appuyez pour effacer le filtre et afficher toutes les caméras</translation>
    </message>
    <message>
        <source>No cameras found!</source>
        <translation>Aucune caméra trouvée !</translation>
    </message>
    <message>
        <source>%1 camera(s) found.</source>
        <translation>%1 caméra(s) trouvée(s).</translation>
    </message>
    <message>
        <source>%1 of %2 camera(s) selected.</source>
        <translation>%1 caméra(s) sur %2 sélectionnée(s).</translation>
    </message>
</context>
<context>
    <name>TqSoundlist</name>
    <message>
        <source>%1 kB</source>
        <translation>%1 ko</translation>
    </message>
</context>
<context>
    <name>TqWizardWidget</name>
    <message>
        <source>Orvane Wizard</source>
        <translation>Assistant Orvane</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select cameras by Shift-clicking on entries in the camera list.&lt;br&gt;&lt;br&gt;If the list is empty, please check your network settings and make sure that the cameras are running properly.&lt;br&gt;If you do not see a live stream of the first selected camera, you should enter a user name and password (right-click on the camera and select &apos;Authenticate&apos; from the context menu).</source>
        <translation>Veuillez sélectionner des caméras par Maj-clic sur les entrées de la liste des caméras.&lt;br&gt;&lt;br&gt;Si la liste est vide, vérifiez vos réglages réseau et que les caméras fonctionnent correctement.&lt;br&gt;Si vous ne voyez pas d&apos;image en direct de la première caméra sélectionnée, saisissez un nom d&apos;utilisateur et un mot de passe (clic droit sur la caméra et choisissez &apos;Authentifier&apos; dans le menu contextuel).</translation>
    </message>
    <message>
        <source>For productive use, you should reset the camera configuration to default settings.&lt;br&gt;&lt;br&gt;If you just want to try out %1, you can keep the current configuration, but bear in mind that the functionality may be limited.</source>
        <translation>Pour une utilisation productive, réinitialisez la configuration de la caméra aux réglages par défaut.&lt;br&gt;&lt;br&gt;Si vous voulez seulement essayer %1, vous pouvez conserver la configuration actuelle, mais les fonctions peuvent être limitées.</translation>
    </message>
    <message>
        <source>Camera access will be limited to this user name and password.&lt;br&gt;Please make sure that you do not forget this access information if you want to access the camera from any other place!</source>
        <translation>L&apos;accès à la caméra sera limité à ce nom d&apos;utilisateur et à ce mot de passe.&lt;br&gt;N&apos;oubliez pas ces informations d&apos;accès si vous voulez accéder à la caméra depuis un autre endroit !</translation>
    </message>
    <message>
        <source>The &lt;b&gt;%1 Wizard&lt;/b&gt; will automatically create this layout using the selected camera(s).&lt;br&gt;&lt;br&gt;If you have selected more than one camera, you can click into a live picture, hold the mouse and drag it to another position to rearrange the cameras in the layout.</source>
        <translation>L&apos;&lt;b&gt;assistant %1&lt;/b&gt; crée automatiquement cette disposition avec la ou les caméras sélectionnées.&lt;br&gt;&lt;br&gt;Si vous avez sélectionné plusieurs caméras, cliquez dans une image en direct, maintenez le bouton de la souris et faites-la glisser ailleurs pour réorganiser les caméras dans la disposition.</translation>
    </message>
    <message>
        <source>You should now start the &lt;b&gt;Automatic Configuration&lt;/b&gt; to correctly initialize your &lt;b&gt;Velmora&lt;/b&gt; door station.&lt;br&gt;Your system will automatically configure the selected IP phones as remote stations for your door station.</source>
        <translation>Lancez maintenant la &lt;b&gt;configuration automatique&lt;/b&gt; pour initialiser correctement votre portier &lt;b&gt;Velmora&lt;/b&gt;.&lt;br&gt;Votre système configure automatiquement les téléphones IP sélectionnés comme postes distants de votre portier.</translation>
    </message>
    <message>
        <source>The &lt;b&gt;%1 Wizard&lt;/b&gt; will try to determine the mounting position of your &lt;b&gt;Velmora&lt;/b&gt; Hemispheric IP camera.</source>
        <translation>L&apos;&lt;b&gt;assistant %1&lt;/b&gt; va tenter de déterminer la position de montage de votre caméra IP hémisphérique &lt;b&gt;Velmora&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>You can define the actions to take place when someone presses the bell button(s) of your &lt;b&gt;Velmora&lt;/b&gt; IP camera.&lt;br&gt;For example, Orvane can show a bell icon and(!) a VoIP phone can ring at the same time.</source>
        <translation>Vous pouvez définir les actions à effectuer lorsque quelqu&apos;un appuie sur le ou les boutons de sonnette de votre caméra IP &lt;b&gt;Velmora&lt;/b&gt;.&lt;br&gt;Par exemple, Orvane peut afficher une icône de cloche et(!) un téléphone VoIP peut sonner en même temps.</translation>
    </message>
    <message>
        <source>You are done! Click &lt;i&gt;%2&lt;/i&gt; to proceed!&lt;br&gt;&lt;br&gt;Now would be a good time to take a look at the %1 &lt;b&gt;User Manual&lt;/b&gt; for further information.</source>
        <translation>Terminé ! Cliquez sur &lt;i&gt;%2&lt;/i&gt; pour continuer !&lt;br&gt;&lt;br&gt;C&apos;est le bon moment pour consulter le &lt;b&gt;manuel d&apos;utilisation&lt;/b&gt; de %1 pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Sorry!&lt;br&gt;No help available!</source>
        <translation>Désolé !&lt;br&gt;Aucune aide disponible !</translation>
    </message>
    <message>
        <source>Orvane Wizard Help</source>
        <translation>Aide de l&apos;assistant Orvane</translation>
    </message>
    <message>
        <source>The camera password could not be stored safely and was not saved.</source>
        <translation>Le mot de passe de la caméra n&apos;a pas pu être stocké de façon sûre et n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>You have already reconfigured the following Velmora IP camera(s) in Orvane:&lt;br&gt;</source>
        <translation>Vous avez déjà reconfiguré les caméras IP Velmora suivantes dans Orvane :&lt;br&gt;</translation>
    </message>
    <message>
        <source>Would you like to restore the camera configuration?</source>
        <translation>Voulez-vous restaurer la configuration des caméras ?</translation>
    </message>
    <message>
        <source>As you are not going to use the camera any more, you can restore a backup copy of the initial configuration.</source>
        <translation>Comme vous n&apos;allez plus utiliser la caméra, vous pouvez restaurer une copie de sauvegarde de la configuration initiale.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The following Velmora IP camera(s) could not be reset!&lt;br&gt;</source>
        <translation>Les caméras IP Velmora suivantes n&apos;ont pas pu être réinitialisées !&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>tq::AbstractPrintContext</name>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Print to PDF File</source>
        <translation>Imprimer dans un fichier PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>tq::AddNodeDialog</name>
    <message>
        <source>Use SSL (HTTPS)</source>
        <translation>Utiliser SSL (HTTPS)</translation>
    </message>
    <message>
        <source>Add Camera</source>
        <translation>Ajouter une caméra</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Only cameras can be added here.</source>
        <translation>Seules des caméras peuvent être ajoutées ici.</translation>
    </message>
    <message>
        <source>Please enter the IP address of the camera.</source>
        <translation>Veuillez saisir l&apos;adresse IP de la caméra.</translation>
    </message>
    <message>
        <source>Please enter both user name and password, or neither.</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur et le mot de passe, ou aucun des deux.</translation>
    </message>
    <message>
        <source>The camera could not be added.</source>
        <translation>La caméra n&apos;a pas pu être ajoutée.</translation>
    </message>
</context>
<context>
    <name>tq::AnalyticsNames</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Built-in microphone</source>
        <translation>Microphone intégré</translation>
    </message>
    <message>
        <source>Line input</source>
        <translation>Entrée ligne</translation>
    </message>
    <message>
        <source>External microphone</source>
        <translation>Microphone externe</translation>
    </message>
    <message>
        <source>Input %1</source>
        <translation>Entrée %1</translation>
    </message>
    <message>
        <source>Normal light</source>
        <translation>Lumière normale</translation>
    </message>
    <message>
        <source>Low light</source>
        <translation>Faible luminosité</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnes</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Flèche</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
</context>
<context>
    <name>tq::AskOnceDialog</name>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
</context>
<context>
    <name>tq::AudioFileRecorderDialog</name>
    <message>
        <source>Record Sound</source>
        <translation>Enregistrer un son</translation>
    </message>
</context>
<context>
    <name>tq::AudioFileRecorderWidget</name>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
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
        <translation>Voulez-vous rétablir la configuration qu&apos;avaient les caméras suivantes avant d&apos;être configurées par ce programme ?&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>tq::CameraLoginFields</name>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(inchangé)</translation>
    </message>
</context>
<context>
    <name>tq::CameraRequestLog</name>
    <message>
        <source>no answer</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>configuration patch, flags 0x%1, %2 lines</source>
        <translation>modification de configuration, indicateurs 0x%1, %2 lignes</translation>
    </message>
    <message>
        <source>taken</source>
        <translation>acceptée</translation>
    </message>
    <message>
        <source>refused</source>
        <translation>refusée</translation>
    </message>
</context>
<context>
    <name>tq::ClipError</name>
    <message>
        <source>The clip file %1 cannot be played. %2</source>
        <translation>Le fichier clip %1 ne peut pas être lu. %2</translation>
    </message>
    <message>
        <source>The clip file %1 could not be written. %2</source>
        <translation>Le fichier clip %1 n&apos;a pas pu être écrit. %2</translation>
    </message>
    <message>
        <source>The clip folder %1 cannot be played. %2</source>
        <translation>Le dossier de clips %1 ne peut pas être lu. %2</translation>
    </message>
    <message>
        <source>The file cannot be opened (%1).</source>
        <translation>Le fichier ne peut pas être ouvert (%1).</translation>
    </message>
    <message>
        <source>The file is not a clip file.</source>
        <translation>Le fichier n&apos;est pas un fichier clip.</translation>
    </message>
    <message>
        <source>The file was written by a newer version of the program.</source>
        <translation>Le fichier a été écrit par une version plus récente du programme.</translation>
    </message>
    <message>
        <source>The file ends within its header.</source>
        <translation>Le fichier se termine dans son en-tête.</translation>
    </message>
    <message>
        <source>The header of the file is damaged.</source>
        <translation>L&apos;en-tête du fichier est endommagé.</translation>
    </message>
    <message>
        <source>The frame size is outside the supported range.</source>
        <translation>La taille d&apos;image est hors de la plage prise en charge.</translation>
    </message>
    <message>
        <source>The camera name is longer than supported.</source>
        <translation>Le nom de la caméra est plus long que pris en charge.</translation>
    </message>
    <message>
        <source>The index is missing: the file was cut off or never finished.</source>
        <translation>L&apos;index est absent : le fichier a été tronqué ou jamais terminé.</translation>
    </message>
    <message>
        <source>The index lies outside the file.</source>
        <translation>L&apos;index se trouve en dehors du fichier.</translation>
    </message>
    <message>
        <source>The index of the file is damaged.</source>
        <translation>L&apos;index du fichier est endommagé.</translation>
    </message>
    <message>
        <source>The clip holds no frames.</source>
        <translation>Le clip ne contient aucune image.</translation>
    </message>
    <message>
        <source>There are no frames in the chosen time range.</source>
        <translation>Il n&apos;y a aucune image dans la plage horaire choisie.</translation>
    </message>
    <message>
        <source>The clip holds more frames than supported.</source>
        <translation>Le clip contient plus d&apos;images que pris en charge.</translation>
    </message>
    <message>
        <source>A frame is larger than supported.</source>
        <translation>Une image est plus grande que pris en charge.</translation>
    </message>
    <message>
        <source>Frame %1 runs past the end of the frame data.</source>
        <translation>L&apos;image %1 dépasse la fin des données d&apos;image.</translation>
    </message>
    <message>
        <source>The frames are not in time order.</source>
        <translation>Les images ne sont pas dans l&apos;ordre chronologique.</translation>
    </message>
    <message>
        <source>Frame %1 is damaged.</source>
        <translation>L&apos;image %1 est endommagée.</translation>
    </message>
    <message>
        <source>The file changed after its folder was opened.</source>
        <translation>Le fichier a été modifié après l&apos;ouverture de son dossier.</translation>
    </message>
    <message>
        <source>The folder cannot be read.</source>
        <translation>Le dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The folder holds no readable clip file.</source>
        <translation>Le dossier ne contient aucun fichier clip lisible.</translation>
    </message>
    <message>
        <source>The file cannot be written (%1).</source>
        <translation>Le fichier ne peut pas être écrit (%1).</translation>
    </message>
    <message>
        <source>A frame is not a JPEG picture.</source>
        <translation>Une image n&apos;est pas une image JPEG.</translation>
    </message>
    <message>
        <source>The recording could not be read (%1).</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être lu (%1).</translation>
    </message>
    <message>
        <source>The export was aborted.</source>
        <translation>L&apos;exportation a été interrompue.</translation>
    </message>
</context>
<context>
    <name>tq::ConnectionsDialog</name>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vider</translation>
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
        <translation>par %1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>tq::CoreManager</name>
    <message>
        <source>The following cameras cannot be configured now. They do not answer, their network settings must be configured first, or their firmware lies outside the supported range (%1 or newer):&lt;br&gt;</source>
        <translation>Les caméras suivantes ne peuvent pas être configurées maintenant. Elles ne répondent pas, leurs paramètres réseau doivent d&apos;abord être configurés, ou leur firmware n&apos;est pas dans la plage prise en charge (%1 ou plus récent) :&lt;br&gt;</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>tq::DayButton</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>- no selection -</source>
        <translation>- aucune sélection -</translation>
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
        <translation>Correction d&apos;objectif</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Panorama Focus</source>
        <translation>Panorama focalisé</translation>
    </message>
    <message>
        <source>Double Panorama</source>
        <translation>Double panorama</translation>
    </message>
    <message>
        <source>Double Image</source>
        <translation>Image double</translation>
    </message>
    <message>
        <source>Surround</source>
        <translation>Vue circulaire</translation>
    </message>
    <message>
        <source>Quad</source>
        <translation>Quad</translation>
    </message>
    <message>
        <source>Lens 1</source>
        <translation>Objectif 1</translation>
    </message>
    <message>
        <source>Lens 2</source>
        <translation>Objectif 2</translation>
    </message>
    <message>
        <source>Both Lenses</source>
        <translation>Les deux objectifs</translation>
    </message>
    <message>
        <source>Whole Image</source>
        <translation>Image entière</translation>
    </message>
    <message>
        <source>Lower Quarter</source>
        <translation>Quart inférieur</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Own Windows</source>
        <translation>Fenêtres personnalisées</translation>
    </message>
    <message>
        <source>Picture in Picture</source>
        <translation>Image dans l&apos;image</translation>
    </message>
    <message>
        <source>Picture in Picture with Zoom</source>
        <translation>Image dans l&apos;image avec zoom</translation>
    </message>
    <message>
        <source>Event Picture in Picture</source>
        <translation>Image dans l&apos;image d&apos;événement</translation>
    </message>
</context>
<context>
    <name>tq::EditNodeDialog</name>
    <message>
        <source>Use SSL (HTTPS)</source>
        <translation>Utiliser SSL (HTTPS)</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>Firmware :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>IP address:</source>
        <translation>Adresse IP :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>The camera is not known.</source>
        <translation>Cette caméra est inconnue.</translation>
    </message>
    <message>
        <source>The stored login of this camera could not be read. Please enter user name and password again.</source>
        <translation>Les identifiants enregistrés de cette caméra n&apos;ont pas pu être lus. Veuillez saisir de nouveau le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvée</translation>
    </message>
    <message>
        <source>Invalid network</source>
        <translation>Réseau non valide</translation>
    </message>
    <message>
        <source>Reachable</source>
        <translation>Joignable</translation>
    </message>
    <message>
        <source>Authentication required</source>
        <translation>Authentification requise</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Privacy mode</source>
        <translation>Mode confidentialité</translation>
    </message>
    <message>
        <source>Please enter a name for the camera.</source>
        <translation>Veuillez saisir un nom pour la caméra.</translation>
    </message>
    <message>
        <source>Please enter the IP address of the camera.</source>
        <translation>Veuillez saisir l&apos;adresse IP de la caméra.</translation>
    </message>
    <message>
        <source>Please enter the password for the user name.</source>
        <translation>Veuillez saisir le mot de passe de ce nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Please enter the user name for the password.</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur de ce mot de passe.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Authentifier</translation>
    </message>
    <message>
        <source>Please enter the user name for the camera.</source>
        <translation>Veuillez saisir le nom d&apos;utilisateur de la caméra.</translation>
    </message>
</context>
<context>
    <name>tq::EnvironmentDialog</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Network Environments</source>
        <translation>Environnements réseau</translation>
    </message>
    <message>
        <source>Name of the environment</source>
        <translation>Nom de l&apos;environnement</translation>
    </message>
    <message>
        <source>Please enter a name for the environment.</source>
        <translation>Veuillez saisir un nom pour l&apos;environnement.</translation>
    </message>
    <message>
        <source>There is already an environment of that name.</source>
        <translation>Un environnement portant ce nom existe déjà.</translation>
    </message>
    <message>
        <source>The name must not contain control characters.</source>
        <translation>Le nom ne doit pas contenir de caractères de contrôle.</translation>
    </message>
</context>
<context>
    <name>tq::EventExplorer</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>No event store is open.</source>
        <translation>Aucune base d&apos;événements n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>New message</source>
        <translation>Nouveau message</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message numerus="yes">
        <source>%n message(s), %1 new</source>
        <translation>
            <numerusform>%n message, %1 nouveau(x)</numerusform>
            <numerusform>%n messages, %1 nouveau(x)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq::FormattingSession</name>
    <message>
        <source>The formatting was cancelled.</source>
        <translation>Le formatage a été annulé.</translation>
    </message>
    <message>
        <source>The camera does not answer.</source>
        <translation>La caméra ne répond pas.</translation>
    </message>
    <message>
        <source>The camera refuses the user name and password.</source>
        <translation>La caméra refuse le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
</context>
<context>
    <name>tq::LayoutEditor</name>
    <message>
        <source>Layout %1</source>
        <translation>Disposition %1</translation>
    </message>
    <message>
        <source>A layout needs a name of 1 to %1 characters.</source>
        <translation>Une disposition doit avoir un nom de 1 à %1 caractères.</translation>
    </message>
    <message>
        <source>There is a layout named &quot;%1&quot; already.</source>
        <translation>Une disposition nommée « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>A layout holds at most %1 elements.</source>
        <translation>Une disposition contient au plus %1 éléments.</translation>
    </message>
    <message>
        <source>&amp;Layout</source>
        <translation>Dis&amp;position</translation>
    </message>
    <message>
        <source>&amp;New Layout...</source>
        <translation>&amp;Nouvelle disposition...</translation>
    </message>
    <message>
        <source>New Layout</source>
        <translation>Nouvelle disposition</translation>
    </message>
    <message>
        <source>Name of the new layout:</source>
        <translation>Nom de la nouvelle disposition :</translation>
    </message>
    <message>
        <source>&amp;Rename Layout...</source>
        <translation>&amp;Renommer la disposition...</translation>
    </message>
    <message>
        <source>Rename Layout</source>
        <translation>Renommer la disposition</translation>
    </message>
    <message>
        <source>New name of the layout:</source>
        <translation>Nouveau nom de la disposition :</translation>
    </message>
    <message>
        <source>&amp;Delete Layout</source>
        <translation>&amp;Supprimer la disposition</translation>
    </message>
    <message>
        <source>Delete Layout</source>
        <translation>Supprimer la disposition</translation>
    </message>
    <message>
        <source>Delete the layout &quot;%1&quot; with all its elements?</source>
        <translation>Supprimer la disposition « %1 » avec tous ses éléments ?</translation>
    </message>
    <message>
        <source>Add &amp;Camera</source>
        <translation>Ajouter une &amp;caméra</translation>
    </message>
    <message>
        <source>Re&amp;move Elements</source>
        <translation>Re&amp;tirer les éléments</translation>
    </message>
    <message>
        <source>&amp;Arrange Elements</source>
        <translation>&amp;Organiser les éléments</translation>
    </message>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Afficher la &amp;grille</translation>
    </message>
    <message>
        <source>Ad&amp;just to Grid</source>
        <translation>&amp;Aligner sur la grille</translation>
    </message>
    <message>
        <source>Grid &amp;Size</source>
        <translation>Ta&amp;ille de la grille</translation>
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
        <translation>Ajoutez des caméras avec « Ajouter une caméra » dans le menu « Disposition », puis faites-les glisser à leur place.</translation>
    </message>
</context>
<context>
    <name>tq::LayoutViewer</name>
    <message>
        <source>&amp;Layouts</source>
        <translation>&amp;Dispositions</translation>
    </message>
    <message>
        <source>&amp;Next Layout</source>
        <translation>Disposition &amp;suivante</translation>
    </message>
</context>
<context>
    <name>tq::LogonWidget</name>
    <message>
        <source>Log On</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please select a user and enter the password:</source>
        <translation>Veuillez choisir un utilisateur et saisir le mot de passe :</translation>
    </message>
    <message>
        <source>Change Password...</source>
        <translation>Changer le mot de passe...</translation>
    </message>
    <message>
        <source>Camera Access...</source>
        <translation>Accès aux caméras...</translation>
    </message>
    <message>
        <source>Change the user name and password that protect your cameras</source>
        <translation>Changer le nom d&apos;utilisateur et le mot de passe qui protègent vos caméras</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Please select a user.</source>
        <translation>Veuillez choisir un utilisateur.</translation>
    </message>
    <message>
        <source>The password is not correct. Please try again.</source>
        <translation>Le mot de passe est incorrect. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password of %1 cannot be changed.</source>
        <translation>Le mot de passe de %1 ne peut pas être changé.</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Change the password of %1:</source>
        <translation>Changer le mot de passe de %1 :</translation>
    </message>
    <message>
        <source>Current password:</source>
        <translation>Mot de passe actuel :</translation>
    </message>
    <message>
        <source>New password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Retype new password:</source>
        <translation>Confirmer le nouveau mot de passe :</translation>
    </message>
    <message>
        <source>The new passwords do not match.</source>
        <translation>Les nouveaux mots de passe ne correspondent pas.</translation>
    </message>
    <message>
        <source>The current password is not correct.</source>
        <translation>Le mot de passe actuel est incorrect.</translation>
    </message>
    <message>
        <source>The password of %1 was changed.</source>
        <translation>Le mot de passe de %1 a été changé.</translation>
    </message>
</context>
<context>
    <name>tq::MenuHandlerAgent</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;&lt;br&gt;Live view, door stations and alarms for the cameras of %3.</source>
        <translation>&lt;b&gt;%1&lt;/b&gt;&lt;br&gt;Version %2&lt;br&gt;&lt;br&gt;Image en direct, portiers et alarmes pour les caméras de %3.</translation>
    </message>
</context>
<context>
    <name>tq::NetworkManager</name>
    <message>
        <source>The network settings of the following cameras could not be configured:&lt;br&gt;</source>
        <translation>Les paramètres réseau des caméras suivantes n&apos;ont pas pu être configurés :&lt;br&gt;</translation>
    </message>
</context>
<context>
    <name>tq::NetworkProxyDialog</name>
    <message>
        <source>Proxy Server</source>
        <translation>Serveur proxy</translation>
    </message>
</context>
<context>
    <name>tq::NetworkProxyWidget</name>
    <message>
        <source>Use a proxy server for HTTP connections</source>
        <translation>Utiliser un serveur proxy pour les connexions HTTP</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>No proxy for:</source>
        <translation>Pas de proxy pour :</translation>
    </message>
    <message>
        <source>camera.local, *.example.com, 192.168.0.0/16</source>
        <translation>camera.local, *.example.com, 192.168.0.0/16</translation>
    </message>
    <message>
        <source>(unchanged)</source>
        <translation>(inchangé)</translation>
    </message>
    <message>
        <source>The stored proxy login could not be read. Please enter user name and password again.</source>
        <translation>Les identifiants enregistrés du proxy n&apos;ont pas pu être lus. Veuillez saisir de nouveau le nom d&apos;utilisateur et le mot de passe.</translation>
    </message>
    <message>
        <source>Please enter the name or the IP address of the proxy server.</source>
        <translation>Veuillez saisir le nom ou l&apos;adresse IP du serveur proxy.</translation>
    </message>
</context>
<context>
    <name>tq::NodeAlarmsList</name>
    <message>
        <source>&amp;Acknowledge</source>
        <translation>&amp;Acquitter</translation>
    </message>
    <message>
        <source>Acknowledge A&amp;ll</source>
        <translation>Tout a&amp;cquitter</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernier</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Acknowledged by itself</source>
        <translation>Acquitté automatiquement</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No alarm is waiting to be acknowledged.</source>
        <translation>Aucune alarme n&apos;attend d&apos;acquittement.</translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s) waiting to be acknowledged</source>
        <translation>
            <numerusform>%n alarme en attente d&apos;acquittement</numerusform>
            <numerusform>%n alarmes en attente d&apos;acquittement</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tq::NodeDB</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>tq::NodeInquiryWindow</name>
    <message>
        <source>Event Explorer</source>
        <translation>Explorateur d&apos;événements</translation>
    </message>
    <message>
        <source>Contact No. %1</source>
        <translation>Contact n° %1</translation>
    </message>
    <message>
        <source>Mailbox of %1 - %2</source>
        <translation>Boîte aux lettres de %1 - %2</translation>
    </message>
</context>
<context>
    <name>tq::NodeListWidget</name>
    <message>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>In use</source>
        <translation>Utilisée</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Proxy...</source>
        <translation>Proxy...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>tq::NodeWidget</name>
    <message>
        <source>Both lenses</source>
        <translation>Les deux objectifs</translation>
    </message>
    <message>
        <source>Left lens</source>
        <translation>Objectif gauche</translation>
    </message>
    <message>
        <source>Right lens</source>
        <translation>Objectif droit</translation>
    </message>
    <message>
        <source>Lens</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>%1 (playback)</source>
        <translation>%1 (lecture)</translation>
    </message>
    <message>
        <source>%1 (image %2)</source>
        <translation>%1 (image %2)</translation>
    </message>
    <message>
        <source>No camera</source>
        <translation>Aucune caméra</translation>
    </message>
    <message>
        <source>Connecting to %1...</source>
        <translation>Connexion à %1...</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it. Please enter them again in the camera&apos;s settings.</source>
        <translation>%1 refuse le nom d&apos;utilisateur et le mot de passe enregistrés pour elle. Veuillez les saisir à nouveau dans les réglages de la caméra.</translation>
    </message>
    <message>
        <source>None of its pictures can be shown</source>
        <translation>Aucune de ses images ne peut être affichée</translation>
    </message>
    <message>
        <source>%1 is in privacy mode</source>
        <translation>%1 est en mode confidentialité</translation>
    </message>
    <message>
        <source>%1 refuses the user name and password stored for it</source>
        <translation>%1 refuse le nom d&apos;utilisateur et le mot de passe enregistrés pour elle</translation>
    </message>
</context>
<context>
    <name>tq::NodesModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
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
        <translation>Ajouter une caméra...</translation>
    </message>
    <message>
        <source>Edit Camera...</source>
        <translation>Modifier la caméra...</translation>
    </message>
    <message>
        <source>Remove Camera(s)</source>
        <translation>Retirer la ou les caméras</translation>
    </message>
    <message>
        <source>Configure Network</source>
        <translation>Configurer le réseau</translation>
    </message>
    <message>
        <source>Authenticate...</source>
        <translation>Authentifier...</translation>
    </message>
    <message>
        <source>Full Control</source>
        <translation>Contrôle total</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Mode image</translation>
    </message>
    <message>
        <source>Viewer Mode</source>
        <translation>Mode visionneuse</translation>
    </message>
    <message>
        <source>Slow Remote</source>
        <translation>Distant lent</translation>
    </message>
    <message>
        <source>Fast Remote</source>
        <translation>Distant rapide</translation>
    </message>
    <message>
        <source>Slow Local</source>
        <translation>Local lent</translation>
    </message>
    <message>
        <source>Fast Local</source>
        <translation>Local rapide</translation>
    </message>
</context>
<context>
    <name>tq::PageSetupDialog</name>
    <message>
        <source>Page Setup</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Format du papier :</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>Orientation :</translation>
    </message>
    <message>
        <source>Margins:</source>
        <translation>Marges :</translation>
    </message>
</context>
<context>
    <name>tq::PlayerAggregate</name>
    <message>
        <source>Video motion</source>
        <translation>Mouvement vidéo</translation>
    </message>
    <message>
        <source>Passive infrared</source>
        <translation>Infrarouge passif</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Entrée de signal</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Manual alarm</source>
        <translation>Alarme manuelle</translation>
    </message>
    <message>
        <source>Door-bell rings</source>
        <translation>Sonneries de la porte</translation>
    </message>
    <message>
        <source>Other events</source>
        <translation>Autres événements</translation>
    </message>
    <message>
        <source>Recorded events: %1</source>
        <translation>Événements enregistrés : %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Search: no events found</source>
        <translation>Recherche : aucun événement trouvé</translation>
    </message>
    <message>
        <source>Search: event %1 of %2, %3</source>
        <translation>Recherche : événement %1 sur %2, %3</translation>
    </message>
    <message>
        <source>Motion in the window, found: %1</source>
        <translation>Mouvement dans la fenêtre, trouvé : %1</translation>
    </message>
</context>
<context>
    <name>tq::PlayerSearchDialog</name>
    <message>
        <source>All events</source>
        <translation>Tous les événements</translation>
    </message>
    <message>
        <source>Video motion</source>
        <translation>Mouvement vidéo</translation>
    </message>
    <message>
        <source>Passive infrared</source>
        <translation>Infrarouge passif</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Bruit</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Entrée de signal</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Illumination</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Manual alarm</source>
        <translation>Alarme manuelle</translation>
    </message>
    <message>
        <source>Door-bell rings</source>
        <translation>Sonneries de la porte</translation>
    </message>
    <message>
        <source>Search Events</source>
        <translation>Rechercher des événements</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Events:</source>
        <translation>Événements :</translation>
    </message>
</context>
<context>
    <name>tq::RemoteStationDialog</name>
    <message>
        <source>Remote Station</source>
        <translation>Station distante</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>SIP account:</source>
        <translation>Compte SIP :</translation>
    </message>
</context>
<context>
    <name>tq::RemoteStationsDialog</name>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remote Stations</source>
        <translation>Stations distantes</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>A remote station with this address exists already.</source>
        <translation>Une station distante avec cette adresse existe déjà.</translation>
    </message>
</context>
<context>
    <name>tq::SRemoteStationType</name>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Orvane</source>
        <translation>Orvane</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>IP Phone</source>
        <translation>Téléphone IP</translation>
    </message>
    <message>
        <source>VoIP Phone</source>
        <translation>Téléphone VoIP</translation>
    </message>
    <message>
        <source>Door Station</source>
        <translation>Portier vidéo</translation>
    </message>
</context>
<context>
    <name>tq::SelectAddresseeDialog</name>
    <message>
        <source>Select Addressee</source>
        <translation>Choisir le destinataire</translation>
    </message>
    <message>
        <source>Contact No. %1</source>
        <translation>Contact n° %1</translation>
    </message>
    <message>
        <source>Whose messages do you want to see?</source>
        <translation>De qui voulez-vous voir les messages ?</translation>
    </message>
</context>
<context>
    <name>tq::SignalInput</name>
    <message>
        <source>Signal input %1</source>
        <translation>Entrée de signal %1</translation>
    </message>
    <message>
        <source>Module contact %1</source>
        <translation>Contact de module %1</translation>
    </message>
</context>
<context>
    <name>tq::SslCertificateDialog</name>
    <message>
        <source>Certificates</source>
        <translation>Certificats</translation>
    </message>
    <message>
        <source>No certificate selected.</source>
        <translation>Aucun certificat sélectionné.</translation>
    </message>
    <message>
        <source>Issued to: %1
Issued by: %2
Valid from %3 to %4</source>
        <translation>Délivré à : %1
Délivré par : %2
Valide du %3 au %4</translation>
    </message>
</context>
<context>
    <name>tq::StringListChooser</name>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove the selected entry from the list</source>
        <translation>Supprimer l&apos;entrée sélectionnée de la liste</translation>
    </message>
</context>
<context>
    <name>tq::TqAlarmPlanner</name>
    <message>
        <source>Alarm Planner: Apply to all cameras</source>
        <translation>Planificateur d&apos;alarmes : appliquer à toutes les caméras</translation>
    </message>
    <message>
        <source>Alarm Planner: </source>
        <translation>Planificateur d&apos;alarmes : </translation>
    </message>
    <message>
        <source>You are planning to apply this configuration to all cameras.&lt;br&gt;Note that this will overwrite current timetable configurations on these cameras.&lt;br&gt;Do you really want to do this?</source>
        <translation>Vous allez appliquer cette configuration à toutes les caméras.&lt;br&gt;Les plannings actuellement configurés sur ces caméras seront écrasés.&lt;br&gt;Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>You have changed settings in the Alarm Planner.&lt;br&gt;Would you like to apply them now?</source>
        <translation>Vous avez modifié des réglages dans le planificateur d&apos;alarmes.&lt;br&gt;Voulez-vous les appliquer maintenant ?</translation>
    </message>
</context>
<context>
    <name>tq::TqAlarmPlannerView</name>
    <message>
        <source>Time Range Settings</source>
        <translation>Réglages de la plage horaire</translation>
    </message>
    <message>
        <source>Please select a phone number to be called when detecting an event:</source>
        <translation>Veuillez choisir un numéro de téléphone à appeler lors d&apos;un événement :</translation>
    </message>
    <message>
        <source>Please enter an address to send an e-mail to:</source>
        <translation>Veuillez saisir une adresse à laquelle envoyer un e-mail :</translation>
    </message>
    <message>
        <source>Event Recording</source>
        <translation>Enregistrement sur événement</translation>
    </message>
    <message>
        <source>You have not yet enabled any event to trigger event recording.</source>
        <translation>Vous n&apos;avez encore activé aucun événement pour déclencher l&apos;enregistrement sur événement.</translation>
    </message>
    <message>
        <source>You could e.g. enable video motion detection and define some video motion windows to trigger an event recording.</source>
        <translation>Vous pourriez par exemple activer la détection de mouvement vidéo et définir quelques fenêtres de mouvement vidéo pour déclencher un enregistrement sur événement.</translation>
    </message>
</context>
<context>
    <name>tq::TqClipWindow</name>
    <message>
        <source>Date and time of the current frame.&lt;br&gt;Set a date and time and press Enter to search for an event nearby.</source>
        <translation>Date et heure de l&apos;image actuelle.&lt;br&gt;Réglez une date et une heure et appuyez sur Entrée pour rechercher un événement proche.</translation>
    </message>
    <message>
        <source>Date and time of the first recorded image.</source>
        <translation>Date et heure de la première image enregistrée.</translation>
    </message>
    <message>
        <source>Date and time of the last recorded image.</source>
        <translation>Date et heure de la dernière image enregistrée.</translation>
    </message>
    <message>
        <source>The clip %1 cannot be played: %2.</source>
        <translation>Le clip %1 ne peut pas être lu : %2.</translation>
    </message>
</context>
<context>
    <name>tq::TqExportProfileWidget</name>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>- no selection -</source>
        <translation>- aucune sélection -</translation>
    </message>
</context>
<context>
    <name>tq::TqNumberEditDialog</name>
    <message>
        <source>Edit VoIP Addresses</source>
        <translation>Modifier les adresses VoIP</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>The phone numbers and SIP addresses a camera can call when an event occurs.&lt;br&gt;Double-click an entry to change it.</source>
        <translation>Les numéros de téléphone et adresses SIP qu&apos;une caméra peut appeler lors d&apos;un événement.&lt;br&gt;Double-cliquez sur une entrée pour la modifier.</translation>
    </message>
    <message>
        <source>Adds a phone number or SIP address, e.g. 100 or reception@sip.example.com.</source>
        <translation>Ajoute un numéro de téléphone ou une adresse SIP, p. ex. 100 ou reception@sip.example.com.</translation>
    </message>
    <message>
        <source>Removes the selected address.</source>
        <translation>Supprime l&apos;adresse sélectionnée.</translation>
    </message>
    <message>
        <source>Phone number or SIP address</source>
        <translation>Numéro de téléphone ou adresse SIP</translation>
    </message>
</context>
<context>
    <name>tq::TqProfiles</name>
    <message>
        <source>Counting Line Profiles</source>
        <translation>Profils des lignes de comptage</translation>
    </message>
    <message>
        <source>Heatmap Profiles</source>
        <translation>Profils de carte thermique</translation>
    </message>
</context>
<context>
    <name>tq::TqSoundlist</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Checked sounds will be uploaded to the camera</source>
        <translation>Les sons cochés seront chargés sur la caméra</translation>
    </message>
    <message>
        <source>Open Sound File</source>
        <translation>Ouvrir un fichier son</translation>
    </message>
    <message>
        <source>RAW GZIP A-Law files (*.al.gz)</source>
        <translation>Fichiers RAW GZIP A-Law (*.al.gz)</translation>
    </message>
    <message>
        <source>Could not add file &apos;%1&apos;.
A file with this name already exists!</source>
        <translation>Impossible d&apos;ajouter le fichier &apos;%1&apos;.
Un fichier portant ce nom existe déjà !</translation>
    </message>
    <message>
        <source>Could not add file &apos;%1&apos;!</source>
        <translation>Impossible d&apos;ajouter le fichier &apos;%1&apos; !</translation>
    </message>
    <message>
        <source>Duplicate Name</source>
        <translation>Nom en double</translation>
    </message>
    <message>
        <source>Copy Error</source>
        <translation>Erreur de copie</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected sound files?</source>
        <translation>Voulez-vous vraiment supprimer les fichiers son sélectionnés ?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected sound file?</source>
        <translation>Voulez-vous vraiment supprimer le fichier son sélectionné ?</translation>
    </message>
    <message>
        <source>Delete Sound Files</source>
        <translation>Supprimer les fichiers son</translation>
    </message>
    <message>
        <source>Delete Sound File</source>
        <translation>Supprimer le fichier son</translation>
    </message>
    <message>
        <source>Delete Files</source>
        <translation>Supprimer les fichiers</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be removed!</source>
        <translation>Le fichier &apos;%1&apos; n&apos;a pas pu être supprimé !</translation>
    </message>
    <message>
        <source>Remove Error</source>
        <translation>Erreur de suppression</translation>
    </message>
    <message>
        <source>Not enough space left on device!</source>
        <translation>Espace insuffisant sur l&apos;appareil !</translation>
    </message>
    <message>
        <source>Not Enough Space</source>
        <translation>Espace insuffisant</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; could not be renamed to &apos;%2&apos;</source>
        <translation>Le fichier &apos;%1&apos; n&apos;a pas pu être renommé en &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Rename Error</source>
        <translation>Erreur de renommage</translation>
    </message>
    <message>
        <source>Could not play back file &apos;%1&apos;</source>
        <translation>Impossible de lire le fichier &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Playback Error</source>
        <translation>Erreur de lecture</translation>
    </message>
    <message>
        <source>NewSound</source>
        <translation>NouveauSon</translation>
    </message>
    <message>
        <source>Could not create file &apos;%1&apos;</source>
        <translation>Impossible de créer le fichier &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Could not open sounds folder &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le dossier de sons &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opening Error</source>
        <translation>Erreur d&apos;ouverture</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Sound files could not be synchronized with:&lt;br&gt;</source>
        <translation>Les fichiers son n&apos;ont pas pu être synchronisés avec :&lt;br&gt;</translation>
    </message>
    <message>
        <source>Do you really want to cancel synchronization?
This can lead to file inconsistency.</source>
        <translation>Voulez-vous vraiment annuler la synchronisation ?
Cela peut rendre les fichiers incohérents.</translation>
    </message>
    <message>
        <source>Cancel File Synchronization</source>
        <translation>Annuler la synchronisation des fichiers</translation>
    </message>
    <message>
        <source>Yes, cancel!</source>
        <translation>Oui, annuler !</translation>
    </message>
    <message>
        <source>No, please go on!</source>
        <translation>Non, continuer !</translation>
    </message>
    <message>
        <source>The file &apos;%1&apos; is not a sound file that a camera can play.</source>
        <translation>Le fichier &apos;%1&apos; n&apos;est pas un fichier son qu&apos;une caméra peut lire.</translation>
    </message>
    <message>
        <source>Not a Sound File</source>
        <translation>Pas un fichier son</translation>
    </message>
</context>
<context>
    <name>tq::TqVoipProfileDialog</name>
    <message>
        <source>Edit VoIP Profiles</source>
        <translation>Modifier les profils VoIP</translation>
    </message>
    <message>
        <source>Add Profile</source>
        <translation>Ajouter un profil</translation>
    </message>
    <message>
        <source>Edit Accounts...</source>
        <translation>Modifier les comptes...</translation>
    </message>
    <message>
        <source>Edit Addresses...</source>
        <translation>Modifier les adresses...</translation>
    </message>
</context>
<context>
    <name>tq::TqVoipProfileWidget</name>
    <message>
        <source>The profile the camera uses for its call notification.</source>
        <translation>Le profil que la caméra utilise pour sa notification par appel.</translation>
    </message>
    <message>
        <source>Address called: a phone number or SIP address.</source>
        <translation>Adresse appelée : un numéro de téléphone ou une adresse SIP.</translation>
    </message>
    <message>
        <source>The camera calls the address on the left through its SIP account on the right.</source>
        <translation>La caméra appelle l&apos;adresse de gauche via son compte SIP de droite.</translation>
    </message>
    <message>
        <source>The camera&apos;s own SIP account that places the call.</source>
        <translation>Le compte SIP propre à la caméra qui passe l&apos;appel.</translation>
    </message>
    <message>
        <source>Removes this profile.</source>
        <translation>Supprime ce profil.</translation>
    </message>
</context>
<context>
    <name>tq::UpdateAgent</name>
    <message>
        <source>Checking for software updates is not available in this version of %1.</source>
        <translation>La recherche de mises à jour n&apos;est pas disponible dans cette version de %1.</translation>
    </message>
</context>
<context>
    <name>tqgui::AlarmListBrowser</name>
    <message>
        <source>Alarm List</source>
        <translation>Liste des alarmes</translation>
    </message>
    <message>
        <source>No event store is open: there are no alarms to show.</source>
        <translation>Aucune archive d&apos;événements n&apos;est ouverte : il n&apos;y a aucune alarme à afficher.</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>%1 - %2 - %3</source>
        <translation>%1 - %2 - %3</translation>
    </message>
    <message numerus="yes">
        <source>%n alarm(s)</source>
        <translation>
            <numerusform>%n alarme</numerusform>
            <numerusform>%n alarmes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tqgui::EventDBBrowser</name>
    <message>
        <source>Event Store</source>
        <translation>Archive des événements</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Caméra</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>No event store is open.</source>
        <translation>Aucune archive d&apos;événements n&apos;est ouverte.</translation>
    </message>
    <message>
        <source>Door bell</source>
        <translation>Sonnette</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s)</source>
        <translation>
            <numerusform>%n événement</numerusform>
            <numerusform>%n événements</numerusform>
        </translation>
    </message>
    <message>
        <source>Video motion</source>
        <translation>Mouvement vidéo</translation>
    </message>
    <message>
        <source>Passive infrared</source>
        <translation>Infrarouge passif</translation>
    </message>
    <message>
        <source>Signal input</source>
        <translation>Entrée de signal</translation>
    </message>
    <message>
        <source>Manual alarm</source>
        <translation>Alarme manuelle</translation>
    </message>
</context>
<context>
    <name>tqgui::FormatDialogConfig</name>
    <message>
        <source>All recordings on the memory card of the following camera(s) will be erased:</source>
        <translation>Tous les enregistrements de la carte mémoire de la ou des caméras suivantes seront effacés :</translation>
    </message>
    <message>
        <source>The memory card of the following camera(s) cannot be formatted now:</source>
        <translation>La carte mémoire de la ou des caméras suivantes ne peut pas être formatée maintenant :</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formater</translation>
    </message>
</context>
<context>
    <name>tqgui::FormattingProgress</name>
    <message>
        <source>Formatting Memory Cards</source>
        <translation>Formatage des cartes mémoire</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
</context>
</TS>
