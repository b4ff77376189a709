<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Gutt med mørk hud</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Gutt med lys hud</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Jente med mørk hud</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Jente med lys hud</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Skriv ut et ark med gutteklær</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Skriv ut et ark med jenteklær</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Skriv ut alle dukkene</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Skriv ut flere klær</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Ha det</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Settes på dukken</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Tas av og legges tilbake i klesskapet</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>i klesskapet</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Ta på</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Ta av</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, har på seg: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>på dukken</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>bare i underbukse</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>bare i truse</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>TIL MENYEN</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>til menyen</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>SKRIV UT DUKKENE</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>SKRIV UT</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>svart fleecegenser med glidelås i halsen</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>marineblå fleecegenser med glidelås i halsen</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>mørkerød oval ball</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>rød hjelm til amerikansk fotball med hvitt ansiktsgitter</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>gule svømmeføtter</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>røde knelange treningsbukser</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>gul T-skjorte med røde kanter</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rød ball</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>hvite joggesko</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>tennisracket med mørkegrønn ramme</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>gul tennisball</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>svømmebriller med grønne glass</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>helt enkel blå genser</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>blå genser med en rød sikksakkstripe</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>turkis pysjamasjakke med knapper og brystlomme</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>blå treningsjakke med glidelås</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>mørk ridehjelm med hakestropp</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>oransjerød sykkelhjelm med hakestropp</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>blå rulleskøyter</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>lyseblå genser med glidelås og krage</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>blå treningsbukser</translation>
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
        <translation>gul genser med rullekrage</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>turkis pysjamasbukser</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>mørkeblå jeans</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>kamuflasjebukser</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>teglrøde joggesko med lisser</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>hvit shorts</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>svarte fotballsko med gule striper</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>brune snøresko</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>blå joggesko med en gul stjerne</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>gule knestrømper</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>lilla shorts</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>mørkegrønn shorts</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>oransje langermet skjorte med krage</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>hvit kortermet skjorte med krage</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>rød T-skjorte med en skyteskive</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>rød T-skjorte</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>grønn T-skjorte</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>gul T-skjorte med V-hals</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>kremhvite ankelsokker med en grønn stripe</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>hvite ankelsokker med en oransje stripe</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>oransjerøde knestrømper</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>blekblå ankelsokker</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>oransje rullebrett</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>blå ankelsokker</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>lang, svart, åpen kappe med et lite firfarget skjoldmerke</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>briller med rund, rød innfatning</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>svart spiss hatt</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>hvit kortermet kjole med oransje krage</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>klarblå kortermet kjole med krage</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>mørkegrønn kortermet kjole med krage og et lite merke</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>blågrønne jeans med svart belte</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>grå bukser med mørkt belte</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>grått plissert skjørt med mørkt belte</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>hvit langermet skjorte med et rød- og gulstripet slips</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>hvite knestrømper</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>kirsebærrød T-skjorte med et kremhvitt katteansikt</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>lyserosa topp uten ermer</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>magentafarget bikinitruse</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>magentafarget bikinitopp med en blå hval</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>briller med rund, lyseblå innfatning</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>svarte sportssko</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>kremhvit baseballkølle med mørkt håndtak, liggende på skrå</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>grønne nålestripete bukser med svart belte</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>grønn nålestripet trøye med V-hals</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>grønn caps</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>liten lysegrå baseball</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>mørkebrun baseballhanske</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>hvite bukser med blå og marineblå kamuflasjeflekker</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>svarte knestrømper</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>hvit cowboyhatt med mørkt bånd</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>lyseblå olashorts med belte</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>oransjerød langermet westernskjorte med klargrønt bærestykke og klargrønne mansjetter</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>oransje kortermet kjole med grønn krage</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>gyllengul T-skjorte med et svart katteansikt</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Klikk på klærne for å kle på dukkene. Dobbeltklikk for å ta dem av igjen! Du kan skrive ut dukkene på papir eller tynn kartong og leke med dem borte fra datamaskinen. Sjekk at skriveren er koblet til og slått på! Trykk på knappen for å skrive ut. Har du skrevet ut dukkene på vanlig papir, limer du dem på tynn kartong, klipper dem ut og setter dem i holderne sine. Du kan også skrive dem ut og dekke dem med klar selvklebende plast. Skriv så ut klærne på klistremerkepapir som kan tas av og settes på igjen, og kle på dukkene på den måten. Da trenger du ikke å klippe ut flikene rundt klærne!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Det er mange klær å klippe ut. Flikene brettes rundt skuldrene, livet og anklene til dukkene. Klærne trenger ikke limes på kartong, bare klipp dem ut. Kos deg!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>GUTTEDUKKER</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>JENTEDUKKER</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>SKRIV UT
ET ARK MED
GUTTEKLÆR</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>SKRIV UT
ET ARK MED
JENTEKLÆR</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>SKRIV UT
ALLE
DUKKENE</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>SKRIV UT
FLERE
KLÆR</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HJELP</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>HA DET!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>klipp en spalte</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Fant ingen skriver. Sjekk at skriveren er koblet til og slått på, og prøv igjen.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>De fire dukkene i holderne sine, til å skrive ut og klippe ut</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Gutteklær med brettefliker, til å skrive ut og klippe ut</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Jenteklær med brettefliker, til å skrive ut og klippe ut</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Flere klær til gutter og jenter med brettefliker, til å skrive ut og klippe ut</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Kle på dukkene</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>GUTT MED MØRK HUD</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>GUTT MED LYS HUD</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>JENTE MED MØRK HUD</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>JENTE MED LYS HUD</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>skriv ut alle dukkene</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>gutteklær å skrive ut</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>jenteklær å skrive ut</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>flere klær å skrive ut</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Hva du kan gjøre med dukkene dine</translation>
    </message>
</context>
</TS>
