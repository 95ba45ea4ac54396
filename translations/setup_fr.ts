<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressSpaceLimit</name>
    <message>
        <source>not enough memory: the limit on the program&apos;s address space (ulimit -v %1) leaves it less than the %2 MiB it needs.</source>
        <translation>pas assez de mémoire&#xa0;: la limite de l’espace d’adressage du programme (ulimit -v %1) lui laisse moins que les %2&#xa0;Mio qu’il lui faut.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>C’est un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a regular file</source>
        <translation>C’est un tube nommé (FIFO), pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>C’est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>C’est un fichier de périphérique, pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>CardDefinition</name>
    <message>
        <source>Set this jumper to enable local echoing of transmitted characters back to the receiver. It is used to confirm (locally) that a character was transmitted. This jumper must be installed for full-duplex RS-422 mode.</source>
        <translation>Mettez ce cavalier pour renvoyer localement au récepteur l’écho des caractères émis. Il permet de vérifier sur place qu’un caractère a bien été émis. Ce cavalier doit être en place pour le mode RS-422 en duplex intégral.</translation>
    </message>
    <message>
        <source>Set these jumpers to select RS-232 or RS-422/485 protocol. RS-232 is what is found in most personal computers. It is the type of connection that serial ports in PCs use. However there are limitations to this specification. RS-422 allows for longer distances, but is also limited to a two-node connection. RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>Ces cavaliers choisissent le protocole RS-232 ou RS-422/485. Le RS-232 équipe la plupart des PC&#xa0;: c’est la liaison qu’utilisent leurs ports série. Cette norme a toutefois ses limites. Le RS-422 permet de plus grandes distances, mais se limite lui aussi à une liaison entre deux nœuds. Le RS-485 accepte plusieurs nœuds sur une liaison à deux fils, ce qui le rend très souple.</translation>
    </message>
    <message>
        <source>These jumpers must be installed in order for the card to work properly.</source>
        <translation>Ces cavaliers doivent être en place pour que la carte fonctionne correctement.</translation>
    </message>
    <message>
        <source>Auto ON--RTS is hardware controlled.</source>
        <translation>Auto ON&#xa0;: RTS est piloté par le matériel.</translation>
    </message>
    <message>
        <source>Auto OFF--RTS is not hardware controlled.</source>
        <translation>Auto OFF&#xa0;: RTS n’est pas piloté par le matériel.</translation>
    </message>
    <message>
        <source>Set this jumper to select whether the RTS line is controlled through hardware or not. If the Auto jumper is not installed the RTS (Ready to Send) line is controlled through software. RTS specifies whether the software is transmitting data or waiting to receive it. This line will be set and cleared automatically when this jumper is installed.</source>
        <translation>Ce cavalier indique si la ligne RTS est pilotée par le matériel. Sans le cavalier AUTO, la ligne RTS (Ready to Send) est pilotée par le logiciel. RTS indique si le logiciel émet des données ou attend d’en recevoir. Avec ce cavalier en place, la ligne est activée et désactivée automatiquement.</translation>
    </message>
    <message>
        <source>Set the BIAS jumpers to allow a greater pull up and pull down.</source>
        <translation>Mettez les cavaliers BIAS pour une polarisation plus forte (pull-up et pull-down).</translation>
    </message>
    <message>
        <source>For RS-485 operation, there must be a bias on the RX+ and RX- lines. If this board is to provide the bias, install these jumpers.</source>
        <translation>En RS-485, les lignes RX+ et RX- doivent être polarisées. Si cette carte doit fournir la polarisation, mettez ces cavaliers.</translation>
    </message>
    <message>
        <source>The crystal oscillator on the card permits selection of baud rates up to 115,200 with this jumper in the X1 position. 460,800 (4X UART clock) can be achieved by installing this jumper in the X4 position.</source>
        <translation>L’oscillateur à quartz de la carte permet des débits jusqu’à 115&#xa0;200 bauds avec ce cavalier en position X1. Avec le cavalier en position X4, on atteint 460&#xa0;800 bauds (horloge UART quadruple).</translation>
    </message>
    <message>
        <source>Installing the TERM jumper applies a 120 ohm load across the input for RS-422 mode and across the transmit/receive input/output for RS-485 operation. </source>
        <translation>Le cavalier TERM en place branche une résistance de terminaison de 120 ohms aux bornes de l’entrée en RS-422, et de l’entrée/sortie d’émission-réception en RS-485.</translation>
    </message>
    <message>
        <source>In RS-485 operations, where there are multiple terminals, only the RS-485 ports at each end of the network should have terminating resistors. </source>
        <translation>En RS-485 avec plusieurs équipements, seuls les ports RS-485 situés aux deux extrémités du réseau doivent avoir une terminaison.</translation>
    </message>
    <message>
        <source>Echo on</source>
        <extracomment>Setting of the Echo group (selector item, plan, --set name): the ECHO jumpers capped.</extracomment>
        <translation>Avec écho</translation>
    </message>
    <message>
        <source>Echo off</source>
        <extracomment>Setting of the Echo group (selector item, plan, --set name): the ECHO jumpers without caps.</extracomment>
        <translation>Sans écho</translation>
    </message>
    <message>
        <source>Auto ON</source>
        <extracomment>Setting of the Auto RTS group (selector item, plan, --set name): the AUTO jumpers capped, the hardware switches RTS. AUTO is printed on the card.</extracomment>
        <translation>Auto ON</translation>
    </message>
    <message>
        <source>Auto OFF</source>
        <extracomment>Setting of the Auto RTS group (selector item, plan, --set name): the RTS jumpers capped instead, the software switches RTS. AUTO is printed on the card.</extracomment>
        <translation>Auto OFF</translation>
    </message>
    <message>
        <source>No BIAS</source>
        <extracomment>Setting of the Bias group (selector item, plan, --set name): the BIAS jumpers without caps. BIAS is printed on the card; the other setting, &quot;+BIAS/-BIAS&quot;, is not translated.</extracomment>
        <translation>Sans BIAS</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <extracomment>Setting of the Port Termination group (selector item, plan, --set name): the TERM jumpers capped, the ports&apos; terminating resistors switched in. TERM is printed on the card.</extracomment>
        <translation>Avec TERM</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <extracomment>Setting of the Port Termination group (selector item, plan, --set name): the TERM jumpers without caps.</extracomment>
        <translation>Sans TERM</translation>
    </message>
    <message>
        <source>&amp;Communication Protocol</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. RS-232 or RS-422/485, set by the card&apos;s JP1 and JP2 blocks.</extracomment>
        <translation>Protocole de &amp;communication</translation>
    </message>
    <message>
        <source>&amp;Auto RTS</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. Whether the card&apos;s AUTO jumpers let the hardware switch the RTS line.</extracomment>
        <translation>RTS &amp;automatique</translation>
    </message>
    <message>
        <source>&amp;Echo</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s ECHO jumpers, which echo the characters a port sends back to its receiver.</extracomment>
        <translation>&amp;Écho</translation>
    </message>
    <message>
        <source>&amp;Bias</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s BIAS jumpers: the bias (pull-up, pull-down) of the RS-485 receive lines.</extracomment>
        <translation>&amp;Polarisation</translation>
    </message>
    <message>
        <source>C&amp;LKX1/CLKX4</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s CLK jumpers, X1 or X4 times the UART clock; what the card prints stays, the accelerator may move.</extracomment>
        <translation>C&amp;LKX1/CLKX4</translation>
    </message>
    <message>
        <source>&amp;Port Termination</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s TERM jumpers: the ports&apos; terminating resistors.</extracomment>
        <translation>&amp;Terminaison des ports</translation>
    </message>
    <message>
        <source>Set under %1</source>
        <extracomment>Tooltip of a jumper drawn faded in a popup: that jumper is set in the popup of another jumper group, whose name (%1, without &quot;&amp;&quot;) follows: &quot;Set under Auto RTS&quot;.</extracomment>
        <translation>Se règle dans le groupe «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how to set the jumpers of the Pelmora VX-2420 two-port PCI serial card.</source>
        <translation>Montre comment placer les cavaliers de la carte série PCI Pelmora VX-2420 à deux ports.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Affiche la version du programme et quitte.</translation>
    </message>
    <message>
        <source>Writes the jumper plan to FILE (a PDF document, a PNG picture or a text, by the name&apos;s extension %1) and exits, without showing a window.</source>
        <translation>Écrit le plan des cavaliers dans FICHIER (document PDF, image PNG ou texte, selon l’extension du nom&#xa0;: %1) et quitte, sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>--help: the value that --plan takes, a file&apos;s name; the same word as FILE in the text of --plan.</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>With --plan: chooses SETTING for the jumper group GROUP first, as its selector does (e.g. --set &quot;Communication Protocol=RS-232&quot;; letter case is ignored). May be given more than once.</source>
        <translation>Avec --plan&#xa0;: choisit d’abord RÉGLAGE pour le groupe de cavaliers GROUPE, comme le fait sa liste de choix (p. ex. --set &quot;Protocole de communication=RS-232&quot;&#xa0;; majuscules et minuscules sont indifférentes, les noms anglais sont acceptés). Peut être donné plusieurs fois.</translation>
    </message>
    <message>
        <source>GROUP=SETTING</source>
        <extracomment>--help: the value that --set takes, the same words as GROUP and SETTING in the text of --set; keep the =.</extracomment>
        <translation>GROUPE=RÉGLAGE</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as it was started.</extracomment>
        <translation>Usage&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--set goes with --plan.</source>
        <translation>--set s’emploie avec --plan.</translation>
    </message>
    <message>
        <source>--set takes GROUP=SETTING, not &apos;%1&apos;.</source>
        <translation>--set attend GROUPE=RÉGLAGE, et non «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s’est produite.</translation>
    </message>
</context>
<context>
    <name>JumperNames</name>
    <message>
        <source> and </source>
        <extracomment>Joins the card&apos;s names of the jumpers that one drawing stands for (&quot;AUTO A and AUTO B&quot;); keep the spaces around it.</extracomment>
        <translation> et </translation>
    </message>
    <message>
        <source>jumper %1</source>
        <extracomment>One of several alike three-pin jumpers that the card prints no name for, %1 its number.</extracomment>
        <translation>cavalier %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of a jumper block, %1 its number as the card prints it: &quot;JP1 and JP2, row 3&quot;.</extracomment>
        <translation>rangée %1</translation>
    </message>
    <message>
        <source>jumpers 1-%1</source>
        <extracomment>All of several alike three-pin jumpers that the card prints no name for, %1 how many.</extracomment>
        <translation>cavaliers 1-%1</translation>
    </message>
    <message>
        <source>rows 1-%1</source>
        <extracomment>All rows of a jumper block, %1 how many: &quot;JP1 and JP2, rows 1-5: caps on ...&quot;.</extracomment>
        <translation>rangées 1-%1</translation>
    </message>
</context>
<context>
    <name>MenuCaption</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the menu bar, the first; its accelerator differs from those of the other menus (Settings, Help).</extracomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the menu bar, the last; its accelerator differs from those of the other menus (File, Settings).</extracomment>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>PlanCommand</name>
    <message>
        <source>there is no jumper group &apos;%1&apos;; the groups are: %2</source>
        <translation>il n’y a pas de groupe de cavaliers «&#xa0;%1&#xa0;»&#xa0;; les groupes sont&#xa0;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no setting of %2; its settings are: %3</source>
        <extracomment>--plan&apos;s refusal of a --set: %1 the setting given, %2 the jumper group&apos;s name, %3 the group&apos;s settings, joined by commas.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un réglage du groupe «&#xa0;%2&#xa0;»&#xa0;; ses réglages sont&#xa0;: %3</translation>
    </message>
    <message>
        <source>the jumper group &apos;%1&apos; is given more than once with --set</source>
        <translation>le groupe de cavaliers «&#xa0;%1&#xa0;» est donné plusieurs fois avec --set</translation>
    </message>
    <message>
        <source>the plan&apos;s file name must end in %1: %2</source>
        <translation>le nom du fichier du plan doit finir par %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>After a group&apos;s setting in a plan written by --plan, in brackets: the setting is the card&apos;s default, not chosen with --set (&quot;RS-422/485 (default)&quot;).</extracomment>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8</source>
        <translation>Le nom n’est pas de l’UTF-8 valide</translation>
    </message>
</context>
<context>
    <name>PrinterSearch</name>
    <message>
        <source>Looking for printers...</source>
        <translation>Recherche des imprimantes...</translation>
    </message>
    <message>
        <source>Looking for printers at %1...</source>
        <translation>Recherche des imprimantes à l’adresse %1...</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>popup pinned</source>
        <extracomment>For screen readers, a circle&apos;s state: its group&apos;s popup is open and stays open (clicked).</extracomment>
        <translation>fenêtre épinglée</translation>
    </message>
    <message>
        <source>popup open</source>
        <extracomment>For screen readers, a circle&apos;s state: its group&apos;s popup is open while the pointer is over the circle.</extracomment>
        <translation>fenêtre ouverte</translation>
    </message>
    <message>
        <source>port %1</source>
        <extracomment>Where a circle is, among the circles of its group: %1 is the card&apos;s port, A or B.</extracomment>
        <translation>port %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a circle is, among the circles of its group: number %1 of %2.</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of the menu bar, beside File, Settings and Help, listing the circles for the card&apos;s options; its accelerator differs from the other menus&apos;.</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>Menu of the menu bar, beside File, Settings and Help, listing the circles that calibrate the card; its accelerator differs from the other menus&apos;.</extracomment>
        <translation>&amp;Étalonnage</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>Menu of the menu bar, between File and Help, listing the jumper groups; its accelerator differs from those of File and Help.</extracomment>
        <translation>&amp;Réglages</translation>
    </message>
</context>
<context>
    <name>TCustomJumper</name>
    <message>
        <source>open</source>
        <extracomment>For screen readers, the state of a three-pin jumper: no cap on it (an adjective, not &quot;to open&quot;).</extracomment>
        <translation>ouvert</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>For screen readers, the state of a three-pin jumper: its cap on the left pin and the middle one.</extracomment>
        <translation>gauche</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>For screen readers, the state of a three-pin jumper: its cap on the right pin and the middle one.</extracomment>
        <translation>droite</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <extracomment>Title of the help window, which opens at the start.</extracomment>
        <translation>Utilisation du programme</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>Comment utiliser ce programme</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button of the help window: closes it, to start using the program (not a calibration&apos;s Start).</extracomment>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TJumperPlan</name>
    <message numerus="yes">
        <source>cap on</source>
        <extracomment>A step of the jumper plan, after the jumpers&apos; names (&quot;AUTO A and AUTO B: cap on&quot;): fit a cap on each of them; the plural form is for a step that names several jumpers.</extracomment>
        <translation>
            <numerusform>mettre le cavalier</numerusform>
            <numerusform>mettre les cavaliers</numerusform>
        </translation>
    </message>
    <message>
        <source>caps on</source>
        <extracomment>A step for rows of alike jumpers (&quot;JP1 and JP2, rows 1-5: caps on&quot;): fit a cap on each.</extracomment>
        <translation>mettre les cavaliers</translation>
    </message>
    <message numerus="yes">
        <source>no cap</source>
        <extracomment>A step of the jumper plan, after the jumpers&apos; names (&quot;AUTO A and AUTO B: no cap&quot;): take the cap off each of them, or leave it off; the plural form is for a step that names several jumpers.</extracomment>
        <translation>
            <numerusform>retirer le cavalier</numerusform>
            <numerusform>retirer les cavaliers</numerusform>
        </translation>
    </message>
    <message>
        <source>no caps</source>
        <extracomment>A step for rows of alike jumpers: take their caps off, or leave them off.</extracomment>
        <translation>retirer les cavaliers</translation>
    </message>
    <message>
        <source>pins 1-2</source>
        <extracomment>The pins of a three-pin jumper that its cap joins, in a step of the jumper plan: the first and the middle.</extracomment>
        <translation>broches 1-2</translation>
    </message>
    <message>
        <source>pins 2-3</source>
        <extracomment>The pins of a three-pin jumper that its cap joins, in a step of the jumper plan: the middle and the last.</extracomment>
        <translation>broches 2-3</translation>
    </message>
    <message numerus="yes">
        <source>cap on %1</source>
        <extracomment>A step of the jumper plan: %1 is &quot;pins 1-2&quot; or &quot;pins 2-3&quot;; the plural form is for a step that names several jumpers, each with a cap of its own.</extracomment>
        <translation>
            <numerusform>mettre le cavalier sur les %1</numerusform>
            <numerusform>mettre les cavaliers sur les %1</numerusform>
        </translation>
    </message>
    <message>
        <source>caps on %1</source>
        <extracomment>A step for rows of alike jumpers: %1 is &quot;pins 1-2&quot; or &quot;pins 2-3&quot;.</extracomment>
        <translation>mettre les cavaliers sur les %1</translation>
    </message>
    <message numerus="yes">
        <source>cap on %1 side (%2)</source>
        <extracomment>A step of the jumper plan: %1 is the side&apos;s name as the card prints it (X1, 232), %2 &quot;pins 1-2&quot; or &quot;pins 2-3&quot;; the plural form is for a step that names several jumpers, each with a cap of its own.</extracomment>
        <translation>
            <numerusform>mettre le cavalier côté %1 (%2)</numerusform>
            <numerusform>mettre les cavaliers côté %1 (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>caps on the %1 side (%2)</source>
        <extracomment>A step for rows of alike jumpers: %1 is the side&apos;s name as the card prints it (232, 422), %2 &quot;pins 1-2&quot; or &quot;pins 2-3&quot;.</extracomment>
        <translation>mettre les cavaliers côté %1 (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A step of the jumper plan: %1 where (the card&apos;s names of the jumpers), %2 what to do there (&quot;cap on&quot;).</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Jumper plan for the %1 %2</source>
        <translation>Plan des cavaliers de la %1 %2</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the sections&apos; numbers, abbreviated as the column is narrow.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the jumper groups&apos; names.</extracomment>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Setting</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the groups&apos; settings.</extracomment>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>On the card</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the card&apos;s names of the places.</extracomment>
        <translation>Sur la carte</translation>
    </message>
    <message>
        <source>What to do</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the steps.</extracomment>
        <translation>À faire</translation>
    </message>
    <message>
        <source>How to read the drawings</source>
        <extracomment>Heading of the jumper plan&apos;s legend, which explains how its jumpers are drawn.</extracomment>
        <translation>Comment lire les dessins</translation>
    </message>
    <message>
        <source>Cap fitted: a dark red cap joins both pins.</source>
        <translation>Cavalier en place&#xa0;: un cavalier rouge foncé relie les deux broches.</translation>
    </message>
    <message>
        <source>No cap: grey, the pins stay open.</source>
        <translation>Sans cavalier&#xa0;: gris, les broches restent libres.</translation>
    </message>
    <message>
        <source>Faded, with a number: set in the section of that number; drawn here where it sits in the block.</source>
        <translation>Pâle, avec un numéro&#xa0;: réglé dans la section de ce numéro&#xa0;; dessiné à sa place dans le bloc.</translation>
    </message>
    <message>
        <source>Three pins: the cap joins the middle pin and the side named above it (pins 1-2 or 2-3).</source>
        <translation>Trois broches&#xa0;: le cavalier relie la broche du milieu au côté indiqué (broches 1-2 ou 2-3).</translation>
    </message>
    <message>
        <source>Numbered ring on the photograph: where the jumpers of that section are on the card.</source>
        <translation>Cercle numéroté sur la photo&#xa0;: place des cavaliers de cette section sur la carte.</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>Heading of a section of the jumper plan: %1 its number, %2 the jumper group, %3 its setting.</extracomment>
        <translation>%1. %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>On the card: %1 (ringed %2 on the photograph)</source>
        <extracomment>Under a section&apos;s heading in the jumper plan: %1 the card&apos;s names of the group&apos;s places (&quot;JP1, JP2&quot;), %2 the section&apos;s number, which rings them on the plan&apos;s photograph of the card.</extracomment>
        <translation>Sur la carte&#xa0;: %1 (cercle %2 sur la photo)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu entry, the last: ends the program. Its accelerator differs from the File menu&apos;s other entries&apos;.</extracomment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <extracomment>Help menu entry: shows the help window. Its accelerator differs from those of &quot;Technical Support&quot; and &quot;About&quot; in the Help menu.</extracomment>
        <translation>&amp;Comment utiliser ce programme</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <extracomment>Help menu entry: shows how to reach the card maker&apos;s technical support. Its accelerator differs from those of &quot;How to use this program&quot; and &quot;About&quot; in the Help menu.</extracomment>
        <translation>&amp;Assistance technique</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at (800) 555-0142</source>
        <extracomment>Stands for %2 in the technical support&apos;s &quot;You can call us %2 for any of your product questions.&quot;; the number is the maker&apos;s in the United States, so from abroad with +1.</extracomment>
        <translation>de 8&#xa0;h à 17&#xa0;h, heure du Pacifique, au +1 (800) 555-0142</translation>
    </message>
    <message>
        <source>not yet chosen: default</source>
        <extracomment>After a group&apos;s setting in the jumper plan, in brackets: the group&apos;s popup was never opened, so the plan gives the card&apos;s default setting (&quot;RS-422/485 (not yet chosen: default)&quot;).</extracomment>
        <translation>pas encore choisi&#xa0;: par défaut</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Plan...</source>
        <extracomment>File menu entry: shows the jumper plan in the print preview. The File menu&apos;s entries (Print, Save As, Copy, Exit) each have an accelerator of their own.</extracomment>
        <translation>&amp;Imprimer le plan des cavaliers...</translation>
    </message>
    <message>
        <source>Save Jumper Plan &amp;As...</source>
        <extracomment>File menu entry: saves the jumper plan as a PDF document, a PNG picture or a plain text. Its accelerator differs from the File menu&apos;s other entries&apos; (Print, Copy, Exit).</extracomment>
        <translation>&amp;Enregistrer le plan des cavaliers sous...</translation>
    </message>
    <message>
        <source>&amp;Copy Jumper Plan</source>
        <extracomment>File menu entry: puts the jumper plan on the clipboard, as text and picture. Its accelerator differs from the File menu&apos;s other entries&apos; (Print, Save As, Exit).</extracomment>
        <translation>&amp;Copier le plan des cavaliers</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: the program&apos;s name, version and licence. Its accelerator differs from those of &quot;How to use this program&quot; and &quot;Technical Support&quot; in the Help menu. A letter with an accent is a key of its own (À is not A), but avoid one that only looks like another entry&apos;s letter.</extracomment>
        <translation>&amp;À propos</translation>
    </message>
    <message>
        <source>Print Jumper Plan</source>
        <extracomment>Title of the windows on the way to printing: the printer search, the question what to do without a printer, and the print preview.</extracomment>
        <translation>Imprimer le plan des cavaliers</translation>
    </message>
    <message>
        <source>No printer is installed. Save the jumper plan as a PDF document instead?</source>
        <translation>Aucune imprimante n’est installée. Enregistrer plutôt le plan des cavaliers en document PDF&#xa0;?</translation>
    </message>
    <message>
        <source>Save Jumper Plan As</source>
        <extracomment>Title of the save dialog of the jumper plan, and of the message when saving fails.</extracomment>
        <translation>Enregistrer le plan des cavaliers sous</translation>
    </message>
    <message>
        <source>jumper-plan</source>
        <extracomment>The file name the save dialog proposes for the jumper plan, without its extension: no spaces, no slashes.</extracomment>
        <translation>plan-cavaliers</translation>
    </message>
    <message>
        <source>The jumper plan could not be saved as %1:
%2</source>
        <translation>Le plan des cavaliers n’a pas pu être enregistré sous %1&#xa0;:
%2</translation>
    </message>
    <message>
        <source>About Setup</source>
        <extracomment>Title of the About box; Setup is the program&apos;s name and stays.</extracomment>
        <translation>À propos de Setup</translation>
    </message>
    <message>
        <source>Jumper settings for the %1 %2 serial card.</source>
        <translation>Réglage des cavaliers de la carte série %1 %2.</translation>
    </message>
    <message>
        <source>Provided free of charge with the card, without warranty.</source>
        <translation>Fourni gratuitement avec la carte, sans garantie.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0).</source>
        <translation>Compilé avec Qt %1 (LGPL-3.0).</translation>
    </message>
    <message>
        <source>No print service is running at %1. Start the print service (CUPS), or check which print server this computer is set to use. Save the jumper plan as a PDF document instead?</source>
        <translation>Aucun service d’impression n’est actif à l’adresse %1. Démarrez le service d’impression (CUPS) ou vérifiez quel serveur d’impression cet ordinateur doit utiliser. Enregistrer plutôt le plan des cavaliers en document PDF&#xa0;?</translation>
    </message>
    <message>
        <source>The print service at %1 does not answer. Check that the print server is running and that this computer can reach it. Save the jumper plan as a PDF document instead?</source>
        <translation>Le service d’impression à l’adresse %1 ne répond pas. Vérifiez que le serveur d’impression est en marche et que cet ordinateur peut l’atteindre. Enregistrer plutôt le plan des cavaliers en document PDF&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TMemoForm</name>
    <message>
        <source>Close</source>
        <extracomment>Button that closes the technical support&apos;s window or the list of installed cards.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TPlanFile</name>
    <message>
        <source>PDF document</source>
        <extracomment>A file type of the jumper plan, in the save dialog&apos;s list of types.</extracomment>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <extracomment>A file type of the jumper plan, in the save dialog&apos;s list of types: one picture of the whole plan.</extracomment>
        <translation>Image PNG</translation>
    </message>
    <message>
        <source>Plain text</source>
        <extracomment>A file type of the jumper plan, in the save dialog&apos;s list of types: a table in plain text (UTF-8).</extracomment>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The plan&apos;s file name extensions in --help: %1 all but the last, joined by commas, %2 the last (&quot;.pdf, .png or .txt&quot;).</extracomment>
        <translation>%1 ou %2</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <extracomment>Button of a jumper group&apos;s popup: opens the previous group&apos;s popup, in the Settings menu&apos;s order.</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button of a jumper group&apos;s popup: opens the next group&apos;s popup, in the Settings menu&apos;s order.</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button of a jumper group&apos;s popup: closes it, the jumpers set as shown (nothing is undone or applied).</extracomment>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Ce programme vous aide à régler les cavaliers et les options de ce produit. Ayez le produit sous la main lors de la première utilisation.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>Help: %1 is &quot;Yellow circles&quot;, in yellow, which opens the sentence.</extracomment>
        <translation>%1 expliquent le réglage des cavaliers et des interrupteurs.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <extracomment>Help: the subject of &quot;%1 provide information on configuring jumpers and switches.&quot;, in yellow: the circles of the jumper groups.</extracomment>
        <translation>Les cercles jaunes</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>Help: %1 is &quot;Blue circles&quot;, in blue, which opens the sentence.</extracomment>
        <translation>%1 sont purement informatifs. Ils présentent les fonctions standard et optionnelles de la gamme.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <extracomment>Help: the subject of &quot;%1 are informational only.&quot;, in blue.</extracomment>
        <translation>Les cercles bleus</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>Help: %1 is &quot;Red circles&quot;, which opens the sentence; %2 &quot;setup circles&quot; (the yellow circles, in yellow) and %3 &quot;calibration circles&quot; (the red ones, in red), in the grammatical case this sentence needs.</extracomment>
        <translation>%1 servent à l’étalonnage et aux réglages qui pilotent le matériel lui-même. Relancez ce programme une fois la carte installée. Reprenez les %2 (avec les mêmes réglages) pour configurer ce programme, puis passez aux %3.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <extracomment>Help: the subject of &quot;%1 handle calibration ...&quot;, in red.</extracomment>
        <translation>Les cercles rouges</translation>
    </message>
    <message>
        <source>setup circles</source>
        <extracomment>Help: %2 of &quot;Repeat the %2 (using the same settings) ...&quot;: the yellow circles of the jumper groups.</extracomment>
        <translation>cercles de réglage</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <extracomment>Help: %3 of &quot;... then perform the %3.&quot;: the red circles, which calibrate the card once installed.</extracomment>
        <translation>cercles d’étalonnage</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>Help: %1, %2 and %3 are &quot;setup&quot;, &quot;features&quot; and &quot;calibration&quot;, each in its circles&apos; colour, in the grammatical case this sentence needs; &quot;popups&quot; are the small windows that the circles open.</extracomment>
        <translation>Passez la souris sur les cercles pour voir les fenêtres de %1, de %2 et d’%3. Cliquez sur un cercle pour que sa fenêtre reste affichée. Vous pouvez afficher autant de ces fenêtres que vous le souhaitez en même temps.</translation>
    </message>
    <message>
        <source>setup</source>
        <extracomment>Help: %1 of &quot;... popups for %1, %2, and %3.&quot;: the windows of the yellow circles, where the jumpers are set.</extracomment>
        <translation>réglage</translation>
    </message>
    <message>
        <source>features</source>
        <extracomment>Help: %2 of &quot;... popups for %1, %2, and %3.&quot;: the windows of the blue circles, which describe the card&apos;s features.</extracomment>
        <translation>fonctions</translation>
    </message>
    <message>
        <source>calibration</source>
        <extracomment>Help: %3 of &quot;... popups for %1, %2, and %3.&quot;: the windows of the red circles, which calibrate the card.</extracomment>
        <translation>étalonnage</translation>
    </message>
    <message>
        <source>Note:</source>
        <extracomment>Help: the bold lead of the note that follows (&quot;Make sure to set the jumpers ...&quot;).</extracomment>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>Help: the card has a block of jumpers for each of its ports; the program shows each group once, for all ports, and &quot;each group of options on your device&quot; means each port&apos;s block.</extracomment>
        <translation>Réglez bien les cavaliers de chaque groupe — les réglages sont les mêmes pour chaque port&#xa0;; ce programme ne les montre qu’une fois, mais vous devez les faire sur votre carte pour chaque port.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <extracomment>Help: %1 is the card&apos;s name, %2 the File menu&apos;s entry &quot;Display %1 Cards Installed&quot;.</extracomment>
        <translation>Pour voir la liste des cartes %1 installées, cliquez sur «&#xa0;%2&#xa0;» dans le menu Fichier.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Vous pouvez obtenir une assistance technique de plusieurs façons. Le plus rapide est de parcourir les sections utiles du manuel. Certaines questions demandent toutefois une aide personnelle, et %1 est là pour vous l’apporter. Appelez-nous %2 pour toute question sur le produit.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Pour que nous puissions vous aider au mieux et au plus vite, soyez devant votre ordinateur quand vous appelez, avec le manuel du produit %1 et le CD Software Master à portée de main.</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>Title of the help and the title across the main window: %1 is the maker&apos;s and the card&apos;s name.</extracomment>
        <translation>Programme de réglage de la série %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <extracomment>Title of the help and the title across the main window: %1 is the maker&apos;s and the card&apos;s name.</extracomment>
        <translation>Programme de réglage %1</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry, the first, when the program can list the cards: %1 is the card&apos;s name.</extracomment>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The title across the main window when no card is found: %1 is the card&apos;s name.</extracomment>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <extracomment>The title across the main window when no card is found: %1 is the card&apos;s name.</extracomment>
        <translation>Aucune %1 trouvée</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>Title of the window that lists the installed cards: %1 is the card&apos;s name.</extracomment>
        <translation>Cartes %1 installées</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <extracomment>In the list of installed cards, when the driver finds none.</extracomment>
        <translation>Aucune carte trouvée</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>A programming fault&apos;s message; OnGetCalibString is the name of a handler and stays.</extracomment>
        <translation>Erreur&#xa0;: étalonnage commencé, mais OnGetCalibString n’est pas affecté.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>Title of a programming fault&apos;s message; OnGetCalibString is the name of a handler and stays.</extracomment>
        <translation>OnGetCalibString non affecté</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Panne totale du convertisseur A/N. La carte n’est peut-être pas installée, ou elle l’est à une autre adresse de base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <extracomment>Title of the message that calibration read nothing from the card&apos;s analog-to-digital converter.</extracomment>
        <translation>Panne totale du convertisseur A/N</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <extracomment>Calibration: a channel of the card&apos;s analog-to-digital converter, %1 its number, before its reading.</extracomment>
        <translation>Canal %1</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Calibration: the button that starts a calibration round again (a verb, as on a button).</extracomment>
        <translation>Démarrer</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <extracomment>Title of the window that tells how to reach the card maker&apos;s technical support.</extracomment>
        <translation>Assistance technique</translation>
    </message>
</context>
<context>
    <name>WindowSystemStart</name>
    <message>
        <source>there is no display to show the window on (DISPLAY is not set).</source>
        <translation>il n’y a pas d’écran où afficher la fenêtre (DISPLAY n’est pas défini).</translation>
    </message>
    <message>
        <source>cannot open the display %1.</source>
        <translation>impossible d’ouvrir l’écran %1.</translation>
    </message>
    <message>
        <source>Start the program on a desktop, or on a virtual display with xvfb-run; --plan FILE writes the jumper plan without a display.</source>
        <translation>Lancez le programme sur un bureau, ou sur un écran virtuel avec xvfb-run&#xa0;; --plan FICHIER écrit le plan des cavaliers sans écran.</translation>
    </message>
</context>
</TS>
