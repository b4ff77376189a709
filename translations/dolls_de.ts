<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Brauner Junge</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Rosa Junge</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Braunes Mädchen</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Rosa Mädchen</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Eine Seite Anziehsachen für Jungen drucken</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Eine Seite Anziehsachen für Mädchen drucken</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Alle Puppen drucken</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Noch mehr Anziehsachen drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Tschüss</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Der Puppe anziehen</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Ausziehen und zurück in den Schrank legen</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>im Schrank</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Anziehen</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Ausziehen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, trägt: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>an der Puppe</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>nur in Unterhose</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>nur im Schlüpfer</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>ZUM MENÜ</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>zum Menü</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>PUPPEN DRUCKEN</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>DRUCKEN</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>schwarze Fleecejacke mit Reißverschluss</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>dunkelblaue Fleecejacke mit Reißverschluss</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>dunkelroter ovaler Ball</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>roter Football-Helm mit weißem Gesichtsgitter</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>gelbe Schwimmflossen</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>rote knielange Sporthose</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>gelbes T-Shirt mit rotem Rand</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>roter Ball</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>weiße Turnschuhe</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>Tennisschläger mit dunkelgrünem Rahmen</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>gelber Tennisball</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>Schwimmbrille mit grünen Gläsern</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>einfacher blauer Pullover</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>blauer Pullover mit rotem Zickzackstreifen</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>türkisfarbene Schlafanzugjacke mit Knöpfen und Brusttasche</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>blaue Trainingsjacke mit Reißverschluss</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>dunkle Reitkappe mit Kinnriemen</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>orangeroter Fahrradhelm mit Kinnriemen</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>blaue Inlineskates</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>hellblaues Oberteil mit Reißverschluss und Kragen</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>blaue Trainingshose</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>dunkelgrüne Gummistiefel</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>beige Reithose</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>gelber Rollkragenpullover</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>türkisfarbene Schlafanzughose</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>dunkelblaue Jeans</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>Tarnhose</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>ziegelrote Turnschuhe mit Schnürsenkeln</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>weiße kurze Hose</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>schwarze Fußballschuhe mit gelben Streifen</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>braune Schnürschuhe</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>blaue Turnschuhe mit gelbem Stern</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>gelbe Kniestrümpfe</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>lila kurze Hose</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>dunkelgrüne kurze Hose</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>orangefarbenes Langarmhemd mit Kragen</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>weißes Kurzarmhemd mit Kragen</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>rotes T-Shirt mit Zielscheibe</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>rotes T-Shirt</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>grünes T-Shirt</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>gelbes T-Shirt mit V-Ausschnitt</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>cremefarbene Söckchen mit grünem Streifen</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>weiße Söckchen mit orangefarbenem Streifen</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>orangerote Kniestrümpfe</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>hellblaue Söckchen</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>orangefarbenes Skateboard</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>blaue Söckchen</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>langer schwarzer offener Umhang mit kleinem vierfarbigem Wappen</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>runde Brille mit rotem Rahmen</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>schwarzer Spitzhut</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>weißes Kurzarmkleid mit orangefarbenem Kragen</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>knallblaues Kurzarmkleid mit Kragen</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>dunkelgrünes Kurzarmkleid mit Kragen und kleinem Abzeichen</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>petrolfarbene Jeans mit schwarzem Gürtel</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>graue Hose mit dunklem Gürtel</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>grauer Faltenrock mit dunklem Gürtel</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>weißes Langarmhemd mit rot-gelb gestreifter Krawatte</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>weiße Kniestrümpfe</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>kirschrotes T-Shirt mit cremefarbenem Katzengesicht</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>hellrosa ärmelloses Top</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>magentafarbenes Bikinihöschen</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>magentafarbenes Bikinioberteil mit blauem Wal</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>runde Brille mit hellblauem Rahmen</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>schwarze Sportschuhe</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>cremefarbener Baseballschläger mit dunklem Griff, schräg liegend</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>grüne Nadelstreifenhose mit schwarzem Gürtel</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>grünes Nadelstreifenhemd mit V-Ausschnitt</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>grüne Kappe</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>kleiner hellgrauer Baseball</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>dunkelbrauner Baseballhandschuh</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>weiße Hose mit blauen und dunkelblauen Tarnflecken</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>schwarze Kniestrümpfe</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>weißer Cowboyhut mit dunklem Band</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>hellblaue Jeansshorts mit Gürtel</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>orangerotes Cowboyhemd mit langen Ärmeln, knallgrünen Schultern und Manschetten</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>orangefarbenes Kurzarmkleid mit grünem Kragen</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>goldgelbes T-Shirt mit schwarzem Katzengesicht</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Zum Anziehen klickst du auf die Anziehsachen, zum Ausziehen klickst du doppelt! Du kannst deine Puppen auf Papier oder dünnen Karton drucken und ohne Computer mit ihnen spielen. Der Drucker muss angeschlossen und eingeschaltet sein. Dann drückst du auf den Knopf zum Drucken. Hast du die Puppen auf normales Papier gedruckt, klebst du sie auf dünnen Karton, schneidest sie aus und stellst sie auf ihre Ständer. Du kannst sie auch drucken und mit durchsichtiger Klebefolie bekleben. Dann druckst du die Anziehsachen auf wieder ablösbares Stickerpapier und ziehst deine Puppen damit an. So musst du die Laschen am Rand der Sachen nicht ausschneiden!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Es gibt viele Anziehsachen zum Ausschneiden. Die Laschen knickst du um die Schultern, die Taille und die Knöchel der Puppen. Du musst die Sachen nicht auf Karton kleben, schneide sie einfach aus. Viel Spaß!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>JUNGENPUPPEN</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>MÄDCHENPUPPEN</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>ANZIEHSACHEN
FÜR JUNGEN
DRUCKEN</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>ANZIEHSACHEN
FÜR MÄDCHEN
DRUCKEN</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>ALLE
PUPPEN
DRUCKEN</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>NOCH MEHR
ANZIEHSACHEN
DRUCKEN</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>TSCHÜSS!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>hier einschneiden</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Kein Drucker gefunden. Ist der Drucker angeschlossen und eingeschaltet? Dann versuch es noch einmal.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Die vier Puppen auf ihren Ständern, zum Drucken und Ausschneiden</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Anziehsachen für Jungen mit Laschen, zum Drucken und Ausschneiden</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Anziehsachen für Mädchen mit Laschen, zum Drucken und Ausschneiden</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Noch mehr Anziehsachen für Jungen und Mädchen mit Laschen, zum Drucken und Ausschneiden</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Puppen anziehen</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>BRAUNER JUNGE</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>ROSA JUNGE</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>BRAUNES MÄDCHEN</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>ROSA MÄDCHEN</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>alle Puppen drucken</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>Anziehsachen für Jungen zum Drucken</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>Anziehsachen für Mädchen zum Drucken</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>noch mehr Anziehsachen zum Drucken</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Was du mit deinen Puppen machen kannst</translation>
    </message>
</context>
</TS>
