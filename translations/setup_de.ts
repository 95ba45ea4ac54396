<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressSpaceLimit</name>
    <message>
        <source>not enough memory: the limit on the program&apos;s address space (ulimit -v %1) leaves it less than the %2 MiB it needs.</source>
        <translation>nicht genug Speicher: die Grenze für den Adressraum des Programms (ulimit -v %1) lässt ihm weniger als die %2 MiB, die es braucht.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>It is a folder, not a file</source>
        <translation>Es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>It is a named pipe (FIFO), not a regular file</source>
        <translation>Es ist eine benannte Pipe (FIFO), keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is a socket, not a regular file</source>
        <translation>Es ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>It is a device, not a regular file</source>
        <translation>Es ist eine Gerätedatei, keine reguläre Datei</translation>
    </message>
</context>
<context>
    <name>CardDefinition</name>
    <message>
        <source>Set this jumper to enable local echoing of transmitted characters back to the receiver. It is used to confirm (locally) that a character was transmitted. This jumper must be installed for full-duplex RS-422 mode.</source>
        <translation>Stecken Sie diesen Jumper, damit gesendete Zeichen lokal an den Empfänger zurückgegeben werden (Echo). So lässt sich vor Ort prüfen, ob ein Zeichen gesendet wurde. Für RS-422 im Vollduplex-Betrieb muss dieser Jumper gesteckt sein.</translation>
    </message>
    <message>
        <source>Set these jumpers to select RS-232 or RS-422/485 protocol. RS-232 is what is found in most personal computers. It is the type of connection that serial ports in PCs use. However there are limitations to this specification. RS-422 allows for longer distances, but is also limited to a two-node connection. RS-485 allows multiple nodes, and is a two-wire connection, making it very flexible.</source>
        <translation>Mit diesen Jumpern wählen Sie das Protokoll RS-232 oder RS-422/485. RS-232 findet sich in den meisten PCs; die seriellen Ports von PCs nutzen diese Verbindungsart. Diese Norm hat jedoch ihre Grenzen. RS-422 erlaubt größere Entfernungen, ist aber ebenfalls auf eine Verbindung zwischen zwei Teilnehmern beschränkt. RS-485 erlaubt mehrere Teilnehmer an einer Zweidrahtleitung und ist damit sehr flexibel.</translation>
    </message>
    <message>
        <source>These jumpers must be installed in order for the card to work properly.</source>
        <translation>Diese Jumper müssen gesteckt sein, damit die Karte richtig arbeitet.</translation>
    </message>
    <message>
        <source>Auto ON--RTS is hardware controlled.</source>
        <translation>Auto EIN: RTS wird von der Hardware gesteuert.</translation>
    </message>
    <message>
        <source>Auto OFF--RTS is not hardware controlled.</source>
        <translation>Auto AUS: RTS wird nicht von der Hardware gesteuert.</translation>
    </message>
    <message>
        <source>Set this jumper to select whether the RTS line is controlled through hardware or not. If the Auto jumper is not installed the RTS (Ready to Send) line is controlled through software. RTS specifies whether the software is transmitting data or waiting to receive it. This line will be set and cleared automatically when this jumper is installed.</source>
        <translation>Mit diesem Jumper wählen Sie, ob die RTS-Leitung von der Hardware gesteuert wird. Ist der AUTO-Jumper nicht gesteckt, steuert die Software die RTS-Leitung (Ready to Send). RTS zeigt an, ob die Software Daten sendet oder auf den Empfang wartet. Ist dieser Jumper gesteckt, wird die Leitung automatisch gesetzt und zurückgesetzt.</translation>
    </message>
    <message>
        <source>Set the BIAS jumpers to allow a greater pull up and pull down.</source>
        <translation>Stecken Sie die BIAS-Jumper für einen stärkeren Pull-up und Pull-down.</translation>
    </message>
    <message>
        <source>For RS-485 operation, there must be a bias on the RX+ and RX- lines. If this board is to provide the bias, install these jumpers.</source>
        <translation>Im RS-485-Betrieb brauchen die Leitungen RX+ und RX- einen Bias. Soll diese Karte den Bias liefern, stecken Sie diese Jumper.</translation>
    </message>
    <message>
        <source>The crystal oscillator on the card permits selection of baud rates up to 115,200 with this jumper in the X1 position. 460,800 (4X UART clock) can be achieved by installing this jumper in the X4 position.</source>
        <translation>Mit dem Jumper in Stellung X1 erlaubt der Quarzoszillator der Karte Baudraten bis 115.200, in Stellung X4 (vierfacher UART-Takt) bis 460.800.</translation>
    </message>
    <message>
        <source>Installing the TERM jumper applies a 120 ohm load across the input for RS-422 mode and across the transmit/receive input/output for RS-485 operation. </source>
        <translation>Der gesteckte TERM-Jumper schaltet einen Abschlusswiderstand von 120 Ohm an den Eingang (RS-422) bzw. an den Sende-/Empfangsanschluss (RS-485).</translation>
    </message>
    <message>
        <source>In RS-485 operations, where there are multiple terminals, only the RS-485 ports at each end of the network should have terminating resistors. </source>
        <translation>Bei RS-485 mit mehreren Teilnehmern erhalten nur die RS-485-Ports an beiden Enden des Netzes eine Terminierung.</translation>
    </message>
    <message>
        <source>Echo on</source>
        <extracomment>Setting of the Echo group (selector item, plan, --set name): the ECHO jumpers capped.</extracomment>
        <translation>Echo ein</translation>
    </message>
    <message>
        <source>Echo off</source>
        <extracomment>Setting of the Echo group (selector item, plan, --set name): the ECHO jumpers without caps.</extracomment>
        <translation>Echo aus</translation>
    </message>
    <message>
        <source>Auto ON</source>
        <extracomment>Setting of the Auto RTS group (selector item, plan, --set name): the AUTO jumpers capped, the hardware switches RTS. AUTO is printed on the card.</extracomment>
        <translation>Auto EIN</translation>
    </message>
    <message>
        <source>Auto OFF</source>
        <extracomment>Setting of the Auto RTS group (selector item, plan, --set name): the RTS jumpers capped instead, the software switches RTS. AUTO is printed on the card.</extracomment>
        <translation>Auto AUS</translation>
    </message>
    <message>
        <source>No BIAS</source>
        <extracomment>Setting of the Bias group (selector item, plan, --set name): the BIAS jumpers without caps. BIAS is printed on the card; the other setting, &quot;+BIAS/-BIAS&quot;, is not translated.</extracomment>
        <translation>Ohne BIAS</translation>
    </message>
    <message>
        <source>Terminate on</source>
        <extracomment>Setting of the Port Termination group (selector item, plan, --set name): the TERM jumpers capped, the ports&apos; terminating resistors switched in. TERM is printed on the card.</extracomment>
        <translation>TERM ein</translation>
    </message>
    <message>
        <source>Terminate off</source>
        <extracomment>Setting of the Port Termination group (selector item, plan, --set name): the TERM jumpers without caps.</extracomment>
        <translation>TERM aus</translation>
    </message>
    <message>
        <source>&amp;Communication Protocol</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. RS-232 or RS-422/485, set by the card&apos;s JP1 and JP2 blocks.</extracomment>
        <translation>&amp;Kommunikationsprotokoll</translation>
    </message>
    <message>
        <source>&amp;Auto RTS</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. Whether the card&apos;s AUTO jumpers let the hardware switch the RTS line.</extracomment>
        <translation>&amp;Auto-RTS</translation>
    </message>
    <message>
        <source>&amp;Echo</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s ECHO jumpers, which echo the characters a port sends back to its receiver.</extracomment>
        <translation>&amp;Echo</translation>
    </message>
    <message>
        <source>&amp;Bias</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s BIAS jumpers: the bias (pull-up, pull-down) of the RS-485 receive lines.</extracomment>
        <translation>&amp;Bias</translation>
    </message>
    <message>
        <source>C&amp;LKX1/CLKX4</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s CLK jumpers, X1 or X4 times the UART clock; what the card prints stays, the accelerator may move.</extracomment>
        <translation>C&amp;LKX1/CLKX4</translation>
    </message>
    <message>
        <source>&amp;Port Termination</source>
        <extracomment>Jumper group: Settings menu entry (an accelerator of its own), popup caption, plan section. The card&apos;s TERM jumpers: the ports&apos; terminating resistors.</extracomment>
        <translation>&amp;Port-Terminierung</translation>
    </message>
    <message>
        <source>Set under %1</source>
        <extracomment>Tooltip of a jumper drawn faded in a popup: that jumper is set in the popup of another jumper group, whose name (%1, without &quot;&amp;&quot;) follows: &quot;Set under Auto RTS&quot;.</extracomment>
        <translation>Wird in der Gruppe „%1“ gesetzt</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows how to set the jumpers of the Pelmora VX-2420 two-port PCI serial card.</source>
        <translation>Zeigt, wie die Jumper der seriellen PCI-Karte Pelmora VX-2420 mit zwei Ports zu setzen sind.</translation>
    </message>
    <message>
        <source>Shows this help and exits.</source>
        <translation>Zeigt diese Hilfe und beendet sich.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and exits.</source>
        <translation>Zeigt die Version des Programms und beendet sich.</translation>
    </message>
    <message>
        <source>Writes the jumper plan to FILE (a PDF document, a PNG picture or a text, by the name&apos;s extension %1) and exits, without showing a window.</source>
        <translation>Schreibt den Jumperplan in DATEI (ein PDF-Dokument, ein PNG-Bild oder einen Text, je nach Endung %1) und beendet sich, ohne ein Fenster zu zeigen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>--help: the value that --plan takes, a file&apos;s name; the same word as FILE in the text of --plan.</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>With --plan: chooses SETTING for the jumper group GROUP first, as its selector does (e.g. --set &quot;Communication Protocol=RS-232&quot;; letter case is ignored). May be given more than once.</source>
        <translation>Mit --plan: wählt zuerst EINSTELLUNG für die Jumpergruppe GRUPPE, wie es ihre Auswahlliste tut (z. B. --set &quot;Kommunikationsprotokoll=RS-232&quot;; Groß- und Kleinschreibung zählt nicht; die englischen Namen gelten auch). Darf mehrmals angegeben werden.</translation>
    </message>
    <message>
        <source>GROUP=SETTING</source>
        <extracomment>--help: the value that --set takes, the same words as GROUP and SETTING in the text of --set; keep the =.</extracomment>
        <translation>GRUPPE=EINSTELLUNG</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help: %1 is the program&apos;s name as it was started.</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--set goes with --plan.</source>
        <translation>--set geht nur zusammen mit --plan.</translation>
    </message>
    <message>
        <source>--set takes GROUP=SETTING, not &apos;%1&apos;.</source>
        <translation>--set erwartet GRUPPE=EINSTELLUNG, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>JumperNames</name>
    <message>
        <source> and </source>
        <extracomment>Joins the card&apos;s names of the jumpers that one drawing stands for (&quot;AUTO A and AUTO B&quot;); keep the spaces around it.</extracomment>
        <translation> und </translation>
    </message>
    <message>
        <source>jumper %1</source>
        <extracomment>One of several alike three-pin jumpers that the card prints no name for, %1 its number.</extracomment>
        <translation>Jumper %1</translation>
    </message>
    <message>
        <source>row %1</source>
        <extracomment>A row of a jumper block, %1 its number as the card prints it: &quot;JP1 and JP2, row 3&quot;.</extracomment>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>jumpers 1-%1</source>
        <extracomment>All of several alike three-pin jumpers that the card prints no name for, %1 how many.</extracomment>
        <translation>Jumper 1-%1</translation>
    </message>
    <message>
        <source>rows 1-%1</source>
        <extracomment>All rows of a jumper block, %1 how many: &quot;JP1 and JP2, rows 1-5: caps on ...&quot;.</extracomment>
        <translation>Reihen 1-%1</translation>
    </message>
</context>
<context>
    <name>MenuCaption</name>
    <message>
        <source>&amp;File</source>
        <extracomment>Menu of the menu bar, the first; its accelerator differs from those of the other menus (Settings, Help).</extracomment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <extracomment>Menu of the menu bar, the last; its accelerator differs from those of the other menus (File, Settings).</extracomment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>PlanCommand</name>
    <message>
        <source>there is no jumper group &apos;%1&apos;; the groups are: %2</source>
        <translation>es gibt keine Jumpergruppe „%1“; die Gruppen sind: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no setting of %2; its settings are: %3</source>
        <extracomment>--plan&apos;s refusal of a --set: %1 the setting given, %2 the jumper group&apos;s name, %3 the group&apos;s settings, joined by commas.</extracomment>
        <translation>„%1“ ist keine Einstellung der Gruppe „%2“; ihre Einstellungen sind: %3</translation>
    </message>
    <message>
        <source>the jumper group &apos;%1&apos; is given more than once with --set</source>
        <translation>die Jumpergruppe „%1“ ist mehrmals mit --set angegeben</translation>
    </message>
    <message>
        <source>the plan&apos;s file name must end in %1: %2</source>
        <translation>der Dateiname des Plans muss auf %1 enden: %2</translation>
    </message>
    <message>
        <source>default</source>
        <extracomment>After a group&apos;s setting in a plan written by --plan, in brackets: the setting is the card&apos;s default, not chosen with --set (&quot;RS-422/485 (default)&quot;).</extracomment>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The name is not valid UTF-8</source>
        <translation>Der Name ist kein gültiges UTF-8</translation>
    </message>
</context>
<context>
    <name>PrinterSearch</name>
    <message>
        <source>Looking for printers...</source>
        <translation>Drucker werden gesucht...</translation>
    </message>
    <message>
        <source>Looking for printers at %1...</source>
        <translation>Drucker werden unter %1 gesucht...</translation>
    </message>
</context>
<context>
    <name>TBoardHighlight</name>
    <message>
        <source>popup pinned</source>
        <extracomment>For screen readers, a circle&apos;s state: its group&apos;s popup is open and stays open (clicked).</extracomment>
        <translation>Fenster angeheftet</translation>
    </message>
    <message>
        <source>popup open</source>
        <extracomment>For screen readers, a circle&apos;s state: its group&apos;s popup is open while the pointer is over the circle.</extracomment>
        <translation>Fenster offen</translation>
    </message>
    <message>
        <source>port %1</source>
        <extracomment>Where a circle is, among the circles of its group: %1 is the card&apos;s port, A or B.</extracomment>
        <translation>Port %1</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>Where a circle is, among the circles of its group: number %1 of %2.</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <extracomment>Menu of the menu bar, beside File, Settings and Help, listing the circles for the card&apos;s options; its accelerator differs from the other menus&apos;.</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>Menu of the menu bar, beside File, Settings and Help, listing the circles that calibrate the card; its accelerator differs from the other menus&apos;.</extracomment>
        <translation>&amp;Kalibrierung</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>Menu of the menu bar, between File and Help, listing the jumper groups; its accelerator differs from those of File and Help.</extracomment>
        <translation>&amp;Einstellungen</translation>
    </message>
</context>
<context>
    <name>TCustomJumper</name>
    <message>
        <source>open</source>
        <extracomment>For screen readers, the state of a three-pin jumper: no cap on it (an adjective, not &quot;to open&quot;).</extracomment>
        <translation>offen</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>For screen readers, the state of a three-pin jumper: its cap on the left pin and the middle one.</extracomment>
        <translation>links</translation>
    </message>
    <message>
        <source>right</source>
        <extracomment>For screen readers, the state of a three-pin jumper: its cap on the right pin and the middle one.</extracomment>
        <translation>rechts</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <extracomment>Title of the help window, which opens at the start.</extracomment>
        <translation>Anleitung zum Einstellprogramm</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <translation>So bedienen Sie das Programm</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Button of the help window: closes it, to start using the program (not a calibration&apos;s Start).</extracomment>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TJumperPlan</name>
    <message numerus="yes">
        <source>cap on</source>
        <extracomment>A step of the jumper plan, after the jumpers&apos; names (&quot;AUTO A and AUTO B: cap on&quot;): fit a cap on each of them; the plural form is for a step that names several jumpers.</extracomment>
        <translation>
            <numerusform>Steckbrücke stecken</numerusform>
            <numerusform>Steckbrücken stecken</numerusform>
        </translation>
    </message>
    <message>
        <source>caps on</source>
        <extracomment>A step for rows of alike jumpers (&quot;JP1 and JP2, rows 1-5: caps on&quot;): fit a cap on each.</extracomment>
        <translation>Steckbrücken stecken</translation>
    </message>
    <message numerus="yes">
        <source>no cap</source>
        <extracomment>A step of the jumper plan, after the jumpers&apos; names (&quot;AUTO A and AUTO B: no cap&quot;): take the cap off each of them, or leave it off; the plural form is for a step that names several jumpers.</extracomment>
        <translation>
            <numerusform>Steckbrücke abziehen</numerusform>
            <numerusform>Steckbrücken abziehen</numerusform>
        </translation>
    </message>
    <message>
        <source>no caps</source>
        <extracomment>A step for rows of alike jumpers: take their caps off, or leave them off.</extracomment>
        <translation>Steckbrücken abziehen</translation>
    </message>
    <message>
        <source>pins 1-2</source>
        <extracomment>The pins of a three-pin jumper that its cap joins, in a step of the jumper plan: the first and the middle.</extracomment>
        <translation>Pins 1-2</translation>
    </message>
    <message>
        <source>pins 2-3</source>
        <extracomment>The pins of a three-pin jumper that its cap joins, in a step of the jumper plan: the middle and the last.</extracomment>
        <translation>Pins 2-3</translation>
    </message>
    <message numerus="yes">
        <source>cap on %1</source>
        <extracomment>A step of the jumper plan: %1 is &quot;pins 1-2&quot; or &quot;pins 2-3&quot;; the plural form is for a step that names several jumpers, each with a cap of its own.</extracomment>
        <translation>
            <numerusform>Steckbrücke auf %1 stecken</numerusform>
            <numerusform>Steckbrücken auf %1 stecken</numerusform>
        </translation>
    </message>
    <message>
        <source>caps on %1</source>
        <extracomment>A step for rows of alike jumpers: %1 is &quot;pins 1-2&quot; or &quot;pins 2-3&quot;.</extracomment>
        <translation>Steckbrücken auf %1 stecken</translation>
    </message>
    <message numerus="yes">
        <source>cap on %1 side (%2)</source>
        <extracomment>A step of the jumper plan: %1 is the side&apos;s name as the card prints it (X1, 232), %2 &quot;pins 1-2&quot; or &quot;pins 2-3&quot;; the plural form is for a step that names several jumpers, each with a cap of its own.</extracomment>
        <translation>
            <numerusform>Steckbrücke auf Seite %1 stecken (%2)</numerusform>
            <numerusform>Steckbrücken auf Seite %1 stecken (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>caps on the %1 side (%2)</source>
        <extracomment>A step for rows of alike jumpers: %1 is the side&apos;s name as the card prints it (232, 422), %2 &quot;pins 1-2&quot; or &quot;pins 2-3&quot;.</extracomment>
        <translation>Steckbrücken auf Seite %1 stecken (%2)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A step of the jumper plan: %1 where (the card&apos;s names of the jumpers), %2 what to do there (&quot;cap on&quot;).</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Jumper plan for the %1 %2</source>
        <translation>Jumperplan für die %1 %2</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the sections&apos; numbers, abbreviated as the column is narrow.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Group</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the jumper groups&apos; names.</extracomment>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Setting</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the groups&apos; settings.</extracomment>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>On the card</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the card&apos;s names of the places.</extracomment>
        <translation>Auf der Karte</translation>
    </message>
    <message>
        <source>What to do</source>
        <extracomment>Heading of the plan&apos;s text table: the column of the steps.</extracomment>
        <translation>Was zu tun ist</translation>
    </message>
    <message>
        <source>How to read the drawings</source>
        <extracomment>Heading of the jumper plan&apos;s legend, which explains how its jumpers are drawn.</extracomment>
        <translation>So lesen Sie die Zeichnungen</translation>
    </message>
    <message>
        <source>Cap fitted: a dark red cap joins both pins.</source>
        <translation>Steckbrücke gesteckt: eine dunkelrote Steckbrücke verbindet beide Pins.</translation>
    </message>
    <message>
        <source>No cap: grey, the pins stay open.</source>
        <translation>Keine Steckbrücke: grau, die Pins bleiben offen.</translation>
    </message>
    <message>
        <source>Faded, with a number: set in the section of that number; drawn here where it sits in the block.</source>
        <translation>Blass, mit Nummer: wird im Abschnitt dieser Nummer gesetzt; hier an seinem Platz im Block.</translation>
    </message>
    <message>
        <source>Three pins: the cap joins the middle pin and the side named above it (pins 1-2 or 2-3).</source>
        <translation>Drei Pins: die Steckbrücke verbindet den Mittelpin mit der genannten Seite (1-2 oder 2-3).</translation>
    </message>
    <message>
        <source>Numbered ring on the photograph: where the jumpers of that section are on the card.</source>
        <translation>Nummerierter Ring im Foto: dort sitzen die Jumper dieses Abschnitts auf der Karte.</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>Heading of a section of the jumper plan: %1 its number, %2 the jumper group, %3 its setting.</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message>
        <source>On the card: %1 (ringed %2 on the photograph)</source>
        <extracomment>Under a section&apos;s heading in the jumper plan: %1 the card&apos;s names of the group&apos;s places (&quot;JP1, JP2&quot;), %2 the section&apos;s number, which rings them on the plan&apos;s photograph of the card.</extracomment>
        <translation>Auf der Karte: %1 (im Foto mit %2 markiert)</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;Exit</source>
        <extracomment>File menu entry, the last: ends the program. Its accelerator differs from the File menu&apos;s other entries&apos;.</extracomment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>H&amp;ow to use this program</source>
        <extracomment>Help menu entry: shows the help window. Its accelerator differs from those of &quot;Technical Support&quot; and &quot;About&quot; in the Help menu.</extracomment>
        <translation>&amp;So bedienen Sie das Programm</translation>
    </message>
    <message>
        <source>&amp;Technical Support</source>
        <extracomment>Help menu entry: shows how to reach the card maker&apos;s technical support. Its accelerator differs from those of &quot;How to use this program&quot; and &quot;About&quot; in the Help menu.</extracomment>
        <translation>&amp;Technischer Support</translation>
    </message>
    <message>
        <source>between 8 am and 5 pm Pacific Time at (800) 555-0142</source>
        <extracomment>Stands for %2 in the technical support&apos;s &quot;You can call us %2 for any of your product questions.&quot;; the number is the maker&apos;s in the United States, so from abroad with +1.</extracomment>
        <translation>zwischen 8 und 17 Uhr pazifischer Zeit unter +1 (800) 555-0142</translation>
    </message>
    <message>
        <source>not yet chosen: default</source>
        <extracomment>After a group&apos;s setting in the jumper plan, in brackets: the group&apos;s popup was never opened, so the plan gives the card&apos;s default setting (&quot;RS-422/485 (not yet chosen: default)&quot;).</extracomment>
        <translation>noch nicht gewählt: Voreinstellung</translation>
    </message>
    <message>
        <source>&amp;Print Jumper Plan...</source>
        <extracomment>File menu entry: shows the jumper plan in the print preview. The File menu&apos;s entries (Print, Save As, Copy, Exit) each have an accelerator of their own.</extracomment>
        <translation>Jumperplan &amp;drucken...</translation>
    </message>
    <message>
        <source>Save Jumper Plan &amp;As...</source>
        <extracomment>File menu entry: saves the jumper plan as a PDF document, a PNG picture or a plain text. Its accelerator differs from the File menu&apos;s other entries&apos; (Print, Copy, Exit).</extracomment>
        <translation>Jumperplan speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Copy Jumper Plan</source>
        <extracomment>File menu entry: puts the jumper plan on the clipboard, as text and picture. Its accelerator differs from the File menu&apos;s other entries&apos; (Print, Save As, Exit).</extracomment>
        <translation>Jumperplan &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <extracomment>Help menu entry: the program&apos;s name, version and licence. Its accelerator differs from those of &quot;How to use this program&quot; and &quot;Technical Support&quot; in the Help menu. A letter with an accent is a key of its own (À is not A), but avoid one that only looks like another entry&apos;s letter.</extracomment>
        <translation>&amp;Über</translation>
    </message>
    <message>
        <source>Print Jumper Plan</source>
        <extracomment>Title of the windows on the way to printing: the printer search, the question what to do without a printer, and the print preview.</extracomment>
        <translation>Jumperplan drucken</translation>
    </message>
    <message>
        <source>No printer is installed. Save the jumper plan as a PDF document instead?</source>
        <translation>Es ist kein Drucker eingerichtet. Den Jumperplan stattdessen als PDF-Dokument speichern?</translation>
    </message>
    <message>
        <source>Save Jumper Plan As</source>
        <extracomment>Title of the save dialog of the jumper plan, and of the message when saving fails.</extracomment>
        <translation>Jumperplan speichern unter</translation>
    </message>
    <message>
        <source>jumper-plan</source>
        <extracomment>The file name the save dialog proposes for the jumper plan, without its extension: no spaces, no slashes.</extracomment>
        <translation>jumperplan</translation>
    </message>
    <message>
        <source>The jumper plan could not be saved as %1:
%2</source>
        <translation>Der Jumperplan konnte nicht als %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>About Setup</source>
        <extracomment>Title of the About box; Setup is the program&apos;s name and stays.</extracomment>
        <translation>Über Setup</translation>
    </message>
    <message>
        <source>Jumper settings for the %1 %2 serial card.</source>
        <translation>Jumper-Einstellungen für die serielle Karte %1 %2.</translation>
    </message>
    <message>
        <source>Provided free of charge with the card, without warranty.</source>
        <translation>Kostenlos mit der Karte geliefert, ohne Gewähr.</translation>
    </message>
    <message>
        <source>Built with Qt %1 (LGPL-3.0).</source>
        <translation>Erstellt mit Qt %1 (LGPL-3.0).</translation>
    </message>
    <message>
        <source>No print service is running at %1. Start the print service (CUPS), or check which print server this computer is set to use. Save the jumper plan as a PDF document instead?</source>
        <translation>Unter %1 läuft kein Druckdienst. Starten Sie den Druckdienst (CUPS) oder prüfen Sie, welcher Druckserver auf diesem Computer eingestellt ist. Den Jumperplan stattdessen als PDF-Dokument speichern?</translation>
    </message>
    <message>
        <source>The print service at %1 does not answer. Check that the print server is running and that this computer can reach it. Save the jumper plan as a PDF document instead?</source>
        <translation>Der Druckdienst unter %1 antwortet nicht. Prüfen Sie, ob der Druckserver läuft und von diesem Computer aus erreichbar ist. Den Jumperplan stattdessen als PDF-Dokument speichern?</translation>
    </message>
</context>
<context>
    <name>TMemoForm</name>
    <message>
        <source>Close</source>
        <extracomment>Button that closes the technical support&apos;s window or the list of installed cards.</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TPlanFile</name>
    <message>
        <source>PDF document</source>
        <extracomment>A file type of the jumper plan, in the save dialog&apos;s list of types.</extracomment>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>PNG picture</source>
        <extracomment>A file type of the jumper plan, in the save dialog&apos;s list of types: one picture of the whole plan.</extracomment>
        <translation>PNG-Bild</translation>
    </message>
    <message>
        <source>Plain text</source>
        <extracomment>A file type of the jumper plan, in the save dialog&apos;s list of types: a table in plain text (UTF-8).</extracomment>
        <translation>Reiner Text</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <extracomment>The plan&apos;s file name extensions in --help: %1 all but the last, joined by commas, %2 the last (&quot;.pdf, .png or .txt&quot;).</extracomment>
        <translation>%1 oder %2</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Previous</source>
        <extracomment>Button of a jumper group&apos;s popup: opens the previous group&apos;s popup, in the Settings menu&apos;s order.</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>Button of a jumper group&apos;s popup: opens the next group&apos;s popup, in the Settings menu&apos;s order.</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>Button of a jumper group&apos;s popup: closes it, the jumpers set as shown (nothing is undone or applied).</extracomment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
        <translation>Dieses Programm hilft Ihnen, die Jumper und Einstellungen dieses Produkts festzulegen. Halten Sie das Produkt bereit, wenn Sie das Programm zum ersten Mal benutzen.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>Help: %1 is &quot;Yellow circles&quot;, in yellow, which opens the sentence.</extracomment>
        <translation>%1 geben Auskunft über das Setzen von Jumpern und Schaltern.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <extracomment>Help: the subject of &quot;%1 provide information on configuring jumpers and switches.&quot;, in yellow: the circles of the jumper groups.</extracomment>
        <translation>Gelbe Kreise</translation>
    </message>
    <message>
        <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
        <extracomment>Help: %1 is &quot;Blue circles&quot;, in blue, which opens the sentence.</extracomment>
        <translation>%1 dienen nur der Information. Sie geben Auskunft über Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <extracomment>Help: the subject of &quot;%1 are informational only.&quot;, in blue.</extracomment>
        <translation>Blaue Kreise</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
        <extracomment>Help: %1 is &quot;Red circles&quot;, which opens the sentence; %2 &quot;setup circles&quot; (the yellow circles, in yellow) and %3 &quot;calibration circles&quot; (the red ones, in red), in the grammatical case this sentence needs.</extracomment>
        <translation>%1 betreffen die Kalibrierung und Einstellungen, die das Gerät selbst ansteuern. Starten Sie dieses Einstellprogramm erneut, sobald die Karte eingebaut ist. Gehen Sie die %2 mit denselben Einstellungen noch einmal durch, um dieses Programm einzurichten, und danach die %3.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <extracomment>Help: the subject of &quot;%1 handle calibration ...&quot;, in red.</extracomment>
        <translation>Rote Kreise</translation>
    </message>
    <message>
        <source>setup circles</source>
        <extracomment>Help: %2 of &quot;Repeat the %2 (using the same settings) ...&quot;: the yellow circles of the jumper groups.</extracomment>
        <translation>Einstellkreise</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <extracomment>Help: %3 of &quot;... then perform the %3.&quot;: the red circles, which calibrate the card once installed.</extracomment>
        <translation>Kalibrierkreise</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <extracomment>Help: %1, %2 and %3 are &quot;setup&quot;, &quot;features&quot; and &quot;calibration&quot;, each in its circles&apos; colour, in the grammatical case this sentence needs; &quot;popups&quot; are the small windows that the circles open.</extracomment>
        <translation>Zeigen Sie mit der Maus auf die markierten Kreise, um die Fenster für %1, %2 und %3 zu sehen. Klicken Sie auf einen Kreis, damit sein Fenster geöffnet bleibt. Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben.</translation>
    </message>
    <message>
        <source>setup</source>
        <extracomment>Help: %1 of &quot;... popups for %1, %2, and %3.&quot;: the windows of the yellow circles, where the jumpers are set.</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>features</source>
        <extracomment>Help: %2 of &quot;... popups for %1, %2, and %3.&quot;: the windows of the blue circles, which describe the card&apos;s features.</extracomment>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>calibration</source>
        <extracomment>Help: %3 of &quot;... popups for %1, %2, and %3.&quot;: the windows of the red circles, which calibrate the card.</extracomment>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Note:</source>
        <extracomment>Help: the bold lead of the note that follows (&quot;Make sure to set the jumpers ...&quot;).</extracomment>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>Make sure to set the jumpers for each option group — the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>Help: the card has a block of jumpers for each of its ports; the program shows each group once, for all ports, and &quot;each group of options on your device&quot; means each port&apos;s block.</extracomment>
        <translation>Setzen Sie die Jumper jeder Gruppe — die Einstellungen sind für jeden Port gleich; das Programm zeigt sie nur einmal, Sie müssen sie auf Ihrer Karte aber für jeden Port vornehmen.</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <extracomment>Help: %1 is the card&apos;s name, %2 the File menu&apos;s entry &quot;Display %1 Cards Installed&quot;.</extracomment>
        <translation>Eine Liste der eingebauten %1-Karten zeigt „%2“ im Menü „Datei“.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
        <translation>Technischen Support erhalten Sie auf mehreren Wegen. Am schnellsten geht ein Blick in die passenden Abschnitte des Handbuchs. Manche Fragen brauchen jedoch persönliche Hilfe, und %1 steht dafür bereit. Rufen Sie uns bei allen Fragen zum Produkt %2 an.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <translation>Damit wir Ihnen schnell und gut helfen können, sitzen Sie beim Anruf bitte an Ihrem Computer und halten Sie das Produkthandbuch von %1 und die Software-Master-CD bereit.</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>Title of the help and the title across the main window: %1 is the maker&apos;s and the card&apos;s name.</extracomment>
        <translation>Einstellprogramm für die Serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <extracomment>Title of the help and the title across the main window: %1 is the maker&apos;s and the card&apos;s name.</extracomment>
        <translation>Einstellprogramm für %1</translation>
    </message>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry, the first, when the program can list the cards: %1 is the card&apos;s name.</extracomment>
        <translation>Eingebaute %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>The title across the main window when no card is found: %1 is the card&apos;s name.</extracomment>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <extracomment>The title across the main window when no card is found: %1 is the card&apos;s name.</extracomment>
        <translation>Keine %1 gefunden</translation>
    </message>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>Title of the window that lists the installed cards: %1 is the card&apos;s name.</extracomment>
        <translation>Eingebaute %1-Karten</translation>
    </message>
    <message>
        <source>No Card Found</source>
        <extracomment>In the list of installed cards, when the driver finds none.</extracomment>
        <translation>Keine Karte gefunden</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>A programming fault&apos;s message; OnGetCalibString is the name of a handler and stays.</extracomment>
        <translation>Fehler: Kalibrierung begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>Title of a programming fault&apos;s message; OnGetCalibString is the name of a handler and stays.</extracomment>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder auf eine andere Basisadresse eingestellt.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <extracomment>Title of the message that calibration read nothing from the card&apos;s analog-to-digital converter.</extracomment>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
    <message>
        <source>Channel %1</source>
        <extracomment>Calibration: a channel of the card&apos;s analog-to-digital converter, %1 its number, before its reading.</extracomment>
        <translation>Kanal %1</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Calibration: the button that starts a calibration round again (a verb, as on a button).</extracomment>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <extracomment>Title of the window that tells how to reach the card maker&apos;s technical support.</extracomment>
        <translation>Technischer Support</translation>
    </message>
</context>
<context>
    <name>WindowSystemStart</name>
    <message>
        <source>there is no display to show the window on (DISPLAY is not set).</source>
        <translation>es gibt keine Anzeige, auf der das Fenster erscheinen kann (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>cannot open the display %1.</source>
        <translation>die Anzeige %1 lässt sich nicht öffnen.</translation>
    </message>
    <message>
        <source>Start the program on a desktop, or on a virtual display with xvfb-run; --plan FILE writes the jumper plan without a display.</source>
        <translation>Starten Sie das Programm auf einer Arbeitsfläche oder mit xvfb-run auf einer virtuellen Anzeige; --plan DATEI schreibt den Jumperplan ohne Anzeige.</translation>
    </message>
</context>
</TS>
