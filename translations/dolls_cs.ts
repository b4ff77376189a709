<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Tmavopletý kluk</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Světlopletý kluk</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Tmavopletá holka</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Světlopletá holka</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Vytiskni stránku s oblečky pro kluky</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Vytiskni stránku s oblečky pro holky</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Vytiskni všechny panenky</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Vytiskni další oblečky</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Ahoj</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Oblékne na panenku</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Sundá z panenky a uklidí do skříně</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>ve skříni</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Obléknout</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Sundat</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, má na sobě: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>na panence</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>jen ve slipech</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>jen v kalhotkách</translation>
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
        <translation>VYTISKNI PANENKY</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>VYTISKNI</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>černá fleecová mikina na zip</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>námořnicky modrá fleecová mikina na zip</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>tmavě červený ragbyový míč</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>červená helma na americký fotbal s bílou mřížkou před obličejem</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>žluté ploutve</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>červené sportovní kalhoty po kolena</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>žluté tričko s červeným lemováním</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>červený míč</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>bílé tenisky</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>tenisová raketa s tmavě zeleným rámem</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>žlutý tenisový míček</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>plavecké brýle se zelenými skly</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>obyčejný modrý svetr</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>modrý svetr s červeným klikatým pruhem</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>tyrkysový kabátek od pyžama s knoflíky a náprsní kapsičkou</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>modrá tepláková mikina na zip</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>tmavá jezdecká helma s podbradním páskem</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>oranžovočervená cyklistická helma s podbradním páskem</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>modré kolečkové brusle</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>světle modrá mikina na zip s límečkem</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>modré tepláky</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>tmavě zelené holínky</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>béžové jezdecké kalhoty</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>žlutý svetr s rolákem</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>tyrkysové kalhoty od pyžama</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>tmavě modré džíny</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>maskáčové kalhoty</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>cihlově červené tenisky na šněrování</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>bílé kraťasy</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>černé kopačky se žlutými pruhy</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>hnědé boty na šněrování</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>modré tenisky se žlutou hvězdou</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>žluté podkolenky</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>fialové kraťasy</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>tmavě zelené kraťasy</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>oranžová košile s dlouhým rukávem a límečkem</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>bílá košile s krátkým rukávem a límečkem</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>červené tričko s terčem</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>červené tričko</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>zelené tričko</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>žluté tričko s výstřihem do V</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>krémové kotníkové ponožky se zeleným proužkem</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>bílé kotníkové ponožky s oranžovým proužkem</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>oranžovočervené podkolenky</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>bledě modré kotníkové ponožky</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>oranžový skateboard</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>modré kotníkové ponožky</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>dlouhý černý rozepnutý plášť s malou čtyřbarevnou nášivkou ve tvaru štítu</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>brýle s kulatými červenými obroučkami</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>černý špičatý klobouk</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>bílé šaty s krátkým rukávem a oranžovým límečkem</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>jasně modré šaty s krátkým rukávem a límečkem</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>tmavě zelené šaty s krátkým rukávem, límečkem a malým odznakem</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>modrozelené džíny s černým páskem</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>šedé kalhoty s tmavým páskem</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>šedá skládaná sukně s tmavým páskem</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>bílá košile s dlouhým rukávem a červeno-žlutě pruhovanou kravatou</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>bílé podkolenky</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>třešňově červené tričko s krémovou kočičí hlavičkou</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>světle růžový top bez rukávů</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>purpurový spodní díl plavek</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>purpurový horní díl plavek s modrou velrybou</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>brýle s kulatými světle modrými obroučkami</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>černé sportovní boty</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>baseballová pálka, krémová s tmavou rukojetí, položená šikmo</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>zelené kalhoty s jemným proužkem a černým páskem</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>zelený dres s jemným proužkem a výstřihem do V</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>zelená kšiltovka</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>malý světle šedý baseballový míček</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>tmavě hnědá baseballová rukavice</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>bílé kalhoty s modrými a námořnicky modrými maskáčovými skvrnami</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>černé podkolenky</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>bílý kovbojský klobouk s tmavou stuhou</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>světle modré džínové kraťasy s páskem</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>oranžovočervená kovbojská košile s dlouhým rukávem, sedlem a manžetami v jasně zelené barvě</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>oranžové šaty s krátkým rukávem a zeleným límečkem</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>zlatožluté tričko s černou kočičí hlavičkou</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Když chceš panenky obléknout, klikni na oblečky. Když je chceš svléknout, klikni dvakrát! Panenky si můžeš vytisknout na papír nebo na tenký karton a hrát si s nimi i bez počítače. Zkontroluj, jestli je tiskárna připojená a zapnutá! Stiskni tlačítko pro tisk. Když máš panenky vytištěné na obyčejném papíře, nalep je na tenký karton, vystřihni je a postav je do stojánků. Panenky můžeš také vytisknout a přelepit průhlednou samolepicí fólií. Potom vytiskni oblečky na samolepicí papír, který jde odlepit a znovu přilepit, a oblékej panenky takhle. Pak nemusíš vystřihovat záložky kolem oblečků!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Oblečků na vystřihování je hodně. Záložky se ohnou kolem ramen, pasu a kotníků panenky. Oblečky nemusíš lepit na karton, stačí je vystřihnout. Hodně zábavy!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>KLUCI</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>HOLKY</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>VYTISKNI
OBLEČKY
PRO KLUKY</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>VYTISKNI
OBLEČKY
PRO HOLKY</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>VYTISKNI
VŠECHNY
PANENKY</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>VYTISKNI
DALŠÍ
OBLEČKY</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>NÁPOVĚDA</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>AHOJ!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>nastřihni</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Žádná tiskárna tu není. Zkontroluj, jestli je tiskárna připojená a zapnutá, a zkus to znovu.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Čtyři panenky na stojáncích k vytištění a vystřižení</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Oblečky pro kluky se záložkami k vytištění a vystřižení</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Oblečky pro holky se záložkami k vytištění a vystřižení</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Další oblečky pro kluky a holky se záložkami k vytištění a vystřižení</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Oblékání panenek</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>TMAVOPLETÝ KLUK</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>SVĚTLOPLETÝ KLUK</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>TMAVOPLETÁ HOLKA</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>SVĚTLOPLETÁ HOLKA</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>vytiskni všechny panenky</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>oblečky pro kluky k vytištění</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>oblečky pro holky k vytištění</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>další oblečky k vytištění</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Co dělat s panenkami</translation>
    </message>
</context>
</TS>
