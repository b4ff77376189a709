<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Dreng med mørk hud</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Dreng med lys hud</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Pige med mørk hud</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Pige med lys hud</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Udskriv et ark med drengetøj</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Udskriv et ark med pigetøj</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Udskriv alle dukkerne</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Udskriv mere tøj</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Farvel</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Sættes på dukken</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Tages af og lægges tilbage i klædeskabet</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>i klædeskabet</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Tag på</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Tag af</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, har på: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>på dukken</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>kun i underbukser</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>kun i trusser</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>TIL MENUEN</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>til menuen</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>UDSKRIV DUKKERNE</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>UDSKRIV</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>sort fleecetrøje med lynlås i halsen</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>marineblå fleecetrøje med lynlås i halsen</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>mørkerød oval bold</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>rød hjelm til amerikansk fodbold med hvidt ansigtsgitter</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>gule svømmefødder</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>røde knælange sportsbukser</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>gul T-shirt med røde kanter</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rød bold</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>hvide kondisko</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>tennisketsjer med mørkegrøn ramme</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>gul tennisbold</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>svømmebriller med grønne glas</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>ensfarvet blå trøje</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>blå trøje med en rød zigzagstribe</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>turkis pyjamasjakke med knapper og brystlomme</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>blå træningsjakke med lynlås</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>mørk ridehjelm med hagerem</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>orangerød cykelhjelm med hagerem</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>blå rulleskøjter</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>lyseblå trøje med lynlås og krave</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>blå træningsbukser</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>mørkegrønne gummistøvler</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>beige ridebukser</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>gul rullekravetrøje</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>turkis pyjamasbukser</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>mørkeblå jeans</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>camouflagebukser</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>teglrøde kondisko med snørebånd</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>hvide shorts</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>sorte fodboldstøvler med gule striber</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>brune snøresko</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>blå kondisko med en gul stjerne</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>gule knæstrømper</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>lilla shorts</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>mørkegrønne shorts</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>orange langærmet skjorte med krave</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>hvid kortærmet skjorte med krave</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>rød T-shirt med en skydeskive</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>rød T-shirt</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>grøn T-shirt</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>gul T-shirt med V-hals</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>cremefarvede ankelsokker med en grøn stribe</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>hvide ankelsokker med en orange stribe</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>orangerøde knæstrømper</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>blegblå ankelsokker</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>orangefarvet skateboard</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>blå ankelsokker</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>lang sort åben kappe med et lille firfarvet skjoldmærke</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>briller med runde røde stel</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>sort spids hat</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>hvid kortærmet kjole med orange krave</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>klarblå kortærmet kjole med krave</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>mørkegrøn kortærmet kjole med krave og et lille mærke</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>blågrønne jeans med sort bælte</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>grå bukser med mørkt bælte</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>grå plisseret nederdel med mørkt bælte</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>hvid langærmet skjorte med et rød- og gulstribet slips</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>hvide knæstrømper</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>kirsebærrød T-shirt med et cremefarvet katteansigt</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>lyserød top uden ærmer</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>magentafarvede bikinitrusser</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>magentafarvet bikinioverdel med en blå hval</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>briller med runde lyseblå stel</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>sorte sportssko</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>cremefarvet baseballbat med mørkt håndtag, liggende på skrå</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>grønne nålestribede bukser med sort bælte</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>grøn nålestribet trøje med V-hals</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>grøn kasket</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>lille lysegrå baseballbold</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>mørkebrun baseballhandske</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>hvide bukser med blå og marineblå camouflagepletter</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>sorte knæstrømper</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>hvid cowboyhat med mørkt bånd</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>lyseblå cowboyshorts med bælte</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>orangerød langærmet westernskjorte med klargrønt bærestykke og klargrønne manchetter</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>orange kortærmet kjole med grøn krave</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>gyldengul T-shirt med et sort katteansigt</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Klik på tøjet for at klæde dukkerne på. Dobbeltklik for at tage det af igen! Du kan udskrive dukkerne på papir eller tyndt karton og lege med dem væk fra computeren. Se efter, at printeren er tilsluttet og tændt! Tryk på knappen for at udskrive. Hvis du har udskrevet dukkerne på almindeligt papir, så lim dem på tyndt karton, klip dem ud, og stil dem i deres holdere. Du kan også udskrive dem og dække dem med klar selvklæbende plast. Udskriv så tøjet på klistermærkepapir, der kan tages af og sættes på igen, og klæd dukkerne på den måde. Så behøver du ikke at klippe fligene rundt om tøjet ud!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Der er masser af tøj at klippe ud. Fligene foldes om dukkernes skuldre, talje og ankler. Tøjet skal ikke limes på karton, du skal bare klippe det ud. God fornøjelse!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>DRENGEDUKKER</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>PIGEDUKKER</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>UDSKRIV
ET ARK MED
DRENGETØJ</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>UDSKRIV
ET ARK MED
PIGETØJ</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>UDSKRIV
ALLE
DUKKERNE</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>UDSKRIV
MERE
TØJ</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HJÆLP</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>FARVEL!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>klip en slids</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Der er ingen printer. Se efter, at printeren er tilsluttet og tændt, og prøv igen.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>De fire dukker i deres holdere, til at udskrive og klippe ud</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Drengetøj med foldeflige, til at udskrive og klippe ud</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Pigetøj med foldeflige, til at udskrive og klippe ud</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Mere tøj til drenge og piger med foldeflige, til at udskrive og klippe ud</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Klæd dukkerne på</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>DRENG MED MØRK HUD</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>DRENG MED LYS HUD</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>PIGE MED MØRK HUD</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>PIGE MED LYS HUD</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>udskriv alle dukkerne</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>drengetøj til at udskrive</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>pigetøj til at udskrive</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>mere tøj til at udskrive</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Hvad du kan lave med dine dukker</translation>
    </message>
</context>
</TS>
