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
        <translation>Ciao ciao</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Lo mette alla bambola</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Lo toglie e lo rimette nell&apos;armadio</translation>
    </message>
    <message>
        <source>worn</source>
        <translation>indossato</translation>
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
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Per vestire le bambole, clicca sui loro vestiti. Per svestirle, fai doppio clic! Puoi stampare le tue bambole su carta o cartoncino sottile e giocarci lontano dal computer. Controlla che la stampante sia collegata e accesa, poi premi il pulsante per stampare. Se le hai stampate su carta normale, incollale su un cartoncino sottile, ritagliale e mettile sui loro supporti. Puoi anche stamparle e ricoprirle di plastica adesiva trasparente. Poi stampa i vestiti su carta adesiva senza colla e vesti così le tue bambole. In questo modo non devi ritagliare le linguette intorno ai vestiti!</translation>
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
        <translation>BAMBOLOTTI</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>BAMBOLE</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>STAMPA
VESTITI DA
MASCHIO</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>STAMPA
VESTITI DA
FEMMINA</translation>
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
        <translation>BAMBINO MARRONE</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>BAMBINO ROSA</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>BAMBINA MARRONE</translation>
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
        <translation>vestiti da maschio da stampare</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>vestiti da femmina da stampare</translation>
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
