<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Bambino moro</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Bambino rosa</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Bambina mora</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Bambina rosa</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Stampa una pagina di vestiti da bambino</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Stampa una pagina di vestiti da bambina</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Stampa tutte le bambole</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Stampa altri vestiti</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Ciao</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Mette addosso alla bambola</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Toglie e rimette nell&apos;armadio</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>nell&apos;armadio</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Metti</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Togli</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, indossa: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>sulla bambola</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>solo con le mutande</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>solo con le mutandine</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>TORNA AL MENU</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>torna al menu</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>STAMPA LE BAMBOLE</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>STAMPA</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>giacca in pile nera con zip</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>giacca in pile blu scuro con zip</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>pallone ovale rosso scuro</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>casco rosso da football americano con griglia bianca</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>pinne gialle</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>pantaloni sportivi rossi al ginocchio</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>maglietta gialla con bordi rossi</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>palla rossa</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>scarpe da ginnastica bianche</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>racchetta da tennis con telaio verde scuro</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>pallina da tennis gialla</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>occhialini da nuoto con lenti verdi</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>maglione blu tinta unita</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>maglione blu con una fascia rossa a zigzag</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>giacca del pigiama turchese con bottoni e taschino</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>felpa della tuta blu con zip</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>caschetto da equitazione scuro con sottogola</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>casco da bici rosso arancio con sottogola</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>pattini in linea blu</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>maglia azzurra con zip e colletto</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>pantaloni della tuta blu</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>stivali di gomma verde scuro</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>pantaloni da equitazione beige</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>maglione giallo a collo alto</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>pantaloni del pigiama turchesi</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>jeans blu scuro</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>pantaloni mimetici</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>scarpe da ginnastica rosso mattone con i lacci</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>pantaloncini bianchi</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>scarpe da calcio nere con strisce gialle</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>scarpe marroni con i lacci</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>scarpe da ginnastica blu con una stella gialla</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>calzettoni gialli</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>pantaloncini viola</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>pantaloncini verde scuro</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>camicia arancione a maniche lunghe con colletto</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>camicia bianca a maniche corte con colletto</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>maglietta rossa con un bersaglio</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>maglietta rossa</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>maglietta verde</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>maglietta gialla con scollo a V</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>calzini corti color crema con una riga verde</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>calzini corti bianchi con una riga arancione</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>calzettoni rosso arancio</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>calzini corti azzurri</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>skateboard arancione</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>calzini corti blu</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>lunga tunica nera aperta con un piccolo stemma a quattro colori</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>occhiali rotondi con montatura rossa</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>cappello a punta nero</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>vestito bianco a maniche corte con colletto arancione</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>vestito blu acceso a maniche corte con colletto</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>vestito verde scuro a maniche corte con colletto e un piccolo distintivo</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>jeans verde petrolio con cintura nera</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>pantaloni grigi con cintura scura</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>gonna a pieghe grigia con cintura scura</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>camicia bianca a maniche lunghe con cravatta a righe rosse e gialle</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>calzettoni bianchi</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>maglietta color ciliegia con un muso di gatto color crema</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>canotta rosa chiaro</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>slip del costume magenta</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>top del costume magenta con una balena blu</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>occhiali rotondi con montatura azzurra</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>scarpe sportive nere</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>mazza da baseball color crema con manico scuro, messa di traverso</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>pantaloni verdi gessati con cintura nera</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>maglia verde gessata con scollo a V</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>cappellino verde</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>pallina da baseball grigio chiaro</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>guantone da baseball marrone scuro</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>pantaloni bianchi con macchie mimetiche blu e blu scuro</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>calzettoni neri</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>cappello da cowboy bianco con un nastro scuro</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>pantaloncini di jeans azzurri con cintura</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>camicia western rosso arancio a maniche lunghe con spalle e polsini verde acceso</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>vestito arancione a maniche corte con colletto verde</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>maglietta giallo oro con un muso di gatto nero</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Per vestire le bambole, clicca sui loro vestiti. Per svestirle, fai doppio clic! Puoi stampare le tue bambole su carta o cartoncino sottile e giocarci lontano dal computer. Controlla che la stampante sia collegata e accesa, poi premi il pulsante per stampare. Se le hai stampate su carta normale, incollale su un cartoncino sottile, ritagliale e mettile sui loro supporti. Puoi anche stamparle e ricoprirle di plastica adesiva trasparente. Poi stampa i vestiti su carta adesiva riposizionabile e vesti così le tue bambole. In questo modo non devi ritagliare le linguette intorno ai vestiti!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Ci sono tanti vestiti da ritagliare. Le linguette si piegano intorno alle spalle, alla vita e alle caviglie delle bambole. Non serve incollare i vestiti sul cartoncino: basta ritagliarli. Buon divertimento!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>MASCHI</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>FEMMINE</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>STAMPA
VESTITI DA
BAMBINO</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>STAMPA
VESTITI DA
BAMBINA</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>STAMPA
TUTTE LE
BAMBOLE</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>STAMPA
ALTRI
VESTITI</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIUTO</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>CIAO!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>fai un taglio</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Nessuna stampante trovata. Controlla che sia collegata e accesa, poi riprova.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Le quattro bambole sui loro supporti, da stampare e ritagliare</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Vestiti da bambino con le linguette, da stampare e ritagliare</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Vestiti da bambina con le linguette, da stampare e ritagliare</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Altri vestiti da bambino e da bambina con le linguette, da stampare e ritagliare</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Vesti le bambole</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>BAMBINO MORO</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>BAMBINO ROSA</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>BAMBINA MORA</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>BAMBINA ROSA</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>stampa tutte le bambole</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>vestiti da bambino da stampare</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>vestiti da bambina da stampare</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>altri vestiti da stampare</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Cosa fare con le tue bambole</translation>
    </message>
</context>
</TS>
