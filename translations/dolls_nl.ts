<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Bruine jongen</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Roze jongen</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Bruin meisje</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Roze meisje</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Een blad jongenskleren printen</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Een blad meisjeskleren printen</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Alle poppen printen</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Nog meer kleren printen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Doei</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Aan de pop aantrekken</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Uittrekken en terugleggen in de kast</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>in de kast</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Aantrekken</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Uittrekken</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, draagt: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>aan de pop</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>alleen in zijn onderbroek</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>alleen in haar onderbroekje</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>NAAR MENU</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>naar menu</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>POPPEN PRINTEN</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>PRINTEN</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>zwart fleecevest met rits</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>donkerblauw fleecevest met rits</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>donkerrode ovale bal</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>rode footballhelm met wit gezichtsrooster</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>gele zwemvliezen</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>rode sportbroek tot de knie</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>geel T-shirt met rode randjes</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>rode bal</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>witte sportschoenen</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>tennisracket met donkergroen frame</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>gele tennisbal</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>zwembril met groene glazen</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>effen blauwe trui</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>blauwe trui met een rode zigzagband</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>turquoise pyjamajasje met knopen en een borstzakje</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>blauw trainingsjack met rits</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>donkere rijcap met kinriempje</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>oranjerode fietshelm met kinriempje</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>blauwe skeelers</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>lichtblauw shirt met rits en kraag</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>blauwe trainingsbroek</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>donkergroene regenlaarzen</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>beige rijbroek</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>gele coltrui</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>turquoise pyjamabroek</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>donkerblauwe spijkerbroek</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>camouflagebroek</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>steenrode sportschoenen met veters</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>witte korte broek</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>zwarte voetbalschoenen met gele strepen</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>bruine veterschoenen</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>blauwe sportschoenen met een gele ster</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>gele kniekousen</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>paarse korte broek</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>donkergroene korte broek</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>oranje overhemd met lange mouwen en kraag</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>wit overhemd met korte mouwen en kraag</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>rood T-shirt met een schietschijf</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>rood T-shirt</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>groen T-shirt</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>geel T-shirt met V-hals</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>crèmekleurige sokjes met een groene streep</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>witte sokjes met een oranje streep</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>oranjerode kniekousen</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>lichtblauwe sokjes</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>oranje skateboard</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>blauwe sokjes</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>lange zwarte open mantel met een klein vierkleurig wapenschild</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>ronde bril met rood montuur</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>zwarte punthoed</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>witte jurk met korte mouwen en een oranje kraag</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>felblauwe jurk met korte mouwen en een kraag</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>donkergroene jurk met korte mouwen, een kraag en een klein embleem</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>petrolblauwe spijkerbroek met zwarte riem</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>grijze broek met donkere riem</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>grijze plooirok met donkere riem</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>wit overhemd met lange mouwen en een rood-geel gestreepte das</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>witte kniekousen</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>kersrood T-shirt met een crèmekleurig kattengezicht</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>lichtroze mouwloos topje</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>magenta bikinibroekje</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>magenta bikinitopje met een blauwe walvis</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>ronde bril met lichtblauw montuur</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>zwarte sportschoenen</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>crèmekleurige honkbalknuppel met donker handvat, schuin liggend</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>groene krijtstreepbroek met zwarte riem</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>groen krijtstreepshirt met V-hals</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>groene pet</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>kleine lichtgrijze honkbal</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>donkerbruine honkbalhandschoen</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>witte broek met blauwe en donkerblauwe camouflagevlekken</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>zwarte kniekousen</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>witte cowboyhoed met een donkere band</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>lichtblauwe korte spijkerbroek met riem</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>oranjerood cowboyhemd met lange mouwen en felgroene schouders en manchetten</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>oranje jurk met korte mouwen en een groene kraag</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>goudgeel T-shirt met een zwart kattengezicht</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Klik op de kleren om de poppen aan te kleden. Dubbelklik om ze weer uit te kleden! Je kunt je poppen printen op papier of dun karton, om zonder computer mee te spelen. Kijk of de printer aangesloten is en aan staat, en druk op de printknop. Heb je de poppen op gewoon papier geprint? Plak ze dan op dun karton, knip ze uit en zet ze op hun standaard. Je kunt ze ook printen en beplakken met doorzichtig plakplastic. Print daarna de kleren op herplakbaar stickerpapier en kleed je poppen zo aan. Dan hoef je de lipjes rond de kleren niet uit te knippen!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Er zijn heel veel kleren om uit te knippen. De lipjes vouw je om de schouders, het middel en de enkels van de poppen. Je hoeft de kleren niet op karton te plakken, knip ze gewoon uit. Veel plezier!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>JONGENSPOPPEN</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>MEISJESPOPPEN</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>JONGENS-
KLEREN
PRINTEN</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>MEISJES-
KLEREN
PRINTEN</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>ALLE
POPPEN
PRINTEN</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>NOG MEER
KLEREN
PRINTEN</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>DOEI!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>knip hier in</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Geen printer gevonden. Kijk of de printer aangesloten is en aan staat, en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>De vier poppen op hun standaard, om te printen en uit te knippen</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Jongenskleren met vouwlipjes, om te printen en uit te knippen</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Meisjeskleren met vouwlipjes, om te printen en uit te knippen</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Nog meer kleren voor jongens en meisjes met vouwlipjes, om te printen en uit te knippen</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Poppen aankleden</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>BRUINE JONGEN</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>ROZE JONGEN</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>BRUIN MEISJE</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>ROZE MEISJE</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>alle poppen printen</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>jongenskleren om te printen</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>meisjeskleren om te printen</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>nog meer kleren om te printen</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Wat je met je poppen kunt doen</translation>
    </message>
</context>
</TS>
