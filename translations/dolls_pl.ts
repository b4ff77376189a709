<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Ciemnoskóry chłopiec</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Jasnoskóry chłopiec</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Ciemnoskóra dziewczynka</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Jasnoskóra dziewczynka</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Wydrukuj kartkę z ubrankami dla chłopców</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Wydrukuj kartkę z ubrankami dla dziewczynek</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Wydrukuj wszystkie lalki</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Wydrukuj więcej ubranek</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Pa, pa</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Zakłada na lalkę</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Zdejmuje z lalki i odkłada do szafy</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>w szafie</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Załóż</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Zdejmij</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, ma na sobie: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>na lalce</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>tylko w majtkach</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>tylko w majteczkach</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>DO MENU</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>do menu</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>WYDRUKUJ LALKI</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>WYDRUKUJ</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>czarna polarowa bluza zapinana na zamek</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>granatowa polarowa bluza zapinana na zamek</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>ciemnoczerwona piłka do rugby</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>czerwony kask do futbolu amerykańskiego z białą osłoną twarzy</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>żółte płetwy do pływania</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>czerwone spodnie sportowe do kolan</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>żółta koszulka z czerwonym obszyciem</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>czerwona piłka</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>białe tenisówki</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>rakieta tenisowa z ciemnozieloną ramą</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>żółta piłeczka tenisowa</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>okularki do pływania z zielonymi szkłami</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>zwykły niebieski sweter</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>niebieski sweter z czerwonym paskiem w zygzak</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>turkusowa bluza od piżamy z guzikami i kieszonką na piersi</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>niebieska bluza dresowa zapinana na zamek</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>ciemny kask jeździecki z paskiem pod brodą</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>czerwonopomarańczowy kask rowerowy z paskiem pod brodą</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>niebieskie rolki</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>jasnoniebieska bluza z kołnierzykiem zapinana na zamek</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>niebieskie spodnie dresowe</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>ciemnozielone kalosze</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>beżowe bryczesy</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>żółty sweter z golfem</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>turkusowe spodnie od piżamy</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>ciemnoniebieskie dżinsy</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>spodnie moro</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>ceglastoczerwone sznurowane tenisówki</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>białe szorty</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>czarne korki z żółtymi paskami</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>brązowe sznurowane buty</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>niebieskie tenisówki z żółtą gwiazdką</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>żółte podkolanówki</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>fioletowe szorty</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>ciemnozielone szorty</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>pomarańczowa koszula z długim rękawem i kołnierzykiem</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>biała koszula z krótkim rękawem i kołnierzykiem</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>czerwona koszulka z tarczą strzelniczą</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>czerwona koszulka</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>zielona koszulka</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>żółta koszulka z dekoltem w serek</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>kremowe krótkie skarpetki z zielonym paskiem</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>białe krótkie skarpetki z pomarańczowym paskiem</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>czerwonopomarańczowe podkolanówki</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>bladoniebieskie krótkie skarpetki</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>pomarańczowa deskorolka</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>niebieskie krótkie skarpetki</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>długa czarna rozpięta szata z małą czterokolorową naszywką w kształcie tarczy</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>okulary w okrągłych czerwonych oprawkach</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>czarny spiczasty kapelusz</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>biała sukienka z krótkim rękawem i pomarańczowym kołnierzykiem</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>jaskrawoniebieska sukienka z krótkim rękawem i kołnierzykiem</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>ciemnozielona sukienka z krótkim rękawem, kołnierzykiem i małą odznaką</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>zielononiebieskie dżinsy z czarnym paskiem</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>szare spodnie z ciemnym paskiem</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>szara plisowana spódnica z ciemnym paskiem</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>biała koszula z długim rękawem i krawatem w czerwono-żółte paski</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>białe podkolanówki</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>wiśniowa koszulka z kremowym kocim pyszczkiem</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>bladoróżowa bluzka bez rękawów</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>dół od kostiumu kąpielowego w kolorze fuksji</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>góra od kostiumu kąpielowego w kolorze fuksji z niebieskim wielorybem</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>okulary w okrągłych jasnoniebieskich oprawkach</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>czarne buty sportowe</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>kij baseballowy, kremowy z ciemną rączką, leżący ukośnie</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>zielone spodnie w cienkie prążki z czarnym paskiem</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>zielona koszulka w cienkie prążki z dekoltem w serek</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>zielona czapka z daszkiem</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>mała jasnoszara piłka baseballowa</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>ciemnobrązowa rękawica baseballowa</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>białe spodnie z niebieskimi i granatowymi plamami moro</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>czarne podkolanówki</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>biały kowbojski kapelusz z ciemną wstążką</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>jasnoniebieskie dżinsowe szorty z paskiem</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>czerwonopomarańczowa kowbojska koszula z długim rękawem, z karczkiem i mankietami w kolorze jaskrawej zieleni</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>pomarańczowa sukienka z krótkim rękawem i zielonym kołnierzykiem</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>złotożółta koszulka z czarnym kocim pyszczkiem</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Żeby ubrać lalki, klikaj ich ubranka. Żeby je rozebrać, kliknij dwa razy! Możesz wydrukować lalki na papierze albo na cienkim kartonie i bawić się nimi z dala od komputera. Sprawdź, czy drukarka jest podłączona i włączona! Naciśnij przycisk drukowania. Jeśli lalki są wydrukowane na zwykłym papierze, naklej je na cienki karton, wytnij i postaw na podstawkach. Możesz też wydrukować lalki i okleić je przezroczystą folią samoprzylepną. Potem wydrukuj ubranka na papierze samoprzylepnym, który można odkleić i przykleić jeszcze raz, i tak ubieraj lalki. Wtedy nie musisz wycinać zakładek wokół ubranek!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Do wycięcia jest dużo ubranek. Zakładki zagina się wokół ramion, talii i kostek lalki. Nie musisz naklejać ubranek na karton, wystarczy je wyciąć. Miłej zabawy!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>CHŁOPCY</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>DZIEWCZYNKI</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>WYDRUKUJ
UBRANKA
DLA CHŁOPCÓW</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>WYDRUKUJ
UBRANKA
DLA DZIEWCZYNEK</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>WYDRUKUJ
WSZYSTKIE
LALKI</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>WYDRUKUJ
WIĘCEJ
UBRANEK</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>POMOC</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>PA, PA!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>zrób nacięcie</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Nie ma drukarki. Sprawdź, czy drukarka jest podłączona i włączona, i spróbuj jeszcze raz.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Cztery lalki na podstawkach do wydrukowania i wycięcia</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Ubranka dla chłopców z zakładkami do wydrukowania i wycięcia</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Ubranka dla dziewczynek z zakładkami do wydrukowania i wycięcia</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Więcej ubranek dla chłopców i dziewczynek z zakładkami do wydrukowania i wycięcia</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Ubierz lalki</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>CIEMNOSKÓRY CHŁOPIEC</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>JASNOSKÓRY CHŁOPIEC</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>CIEMNOSKÓRA DZIEWCZYNKA</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>JASNOSKÓRA DZIEWCZYNKA</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>wydrukuj wszystkie lalki</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>ubranka dla chłopców do wydrukowania</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>ubranka dla dziewczynek do wydrukowania</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>więcej ubranek do wydrukowania</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Co możesz robić z lalkami</translation>
    </message>
</context>
</TS>
