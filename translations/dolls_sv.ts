<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Pojke med mörk hy</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Pojke med ljus hy</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Flicka med mörk hy</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Flicka med ljus hy</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Skriv ut ett ark med pojkkläder</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Skriv ut ett ark med flickkläder</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Skriv ut alla dockorna</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Skriv ut fler kläder</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Hej då</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Sätts på dockan</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Tas av och läggs tillbaka i garderoben</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>i garderoben</translation>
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
        <translation>%1, har på sig: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>på dockan</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>bara i kalsonger</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>bara i trosor</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>TILL MENYN</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>till menyn</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>SKRIV UT DOCKORNA</translation>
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
        <translation>svart fleecetröja med dragkedja i halsen</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>marinblå fleecetröja med dragkedja i halsen</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>mörkröd oval boll</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>röd hjälm för amerikansk fotboll med vitt ansiktsgaller</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>gula simfötter</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>röda knälånga träningsbyxor</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>gul t-shirt med röda kanter</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>röd boll</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>vita gympaskor</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>tennisracket med mörkgrön ram</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>gul tennisboll</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>simglasögon med gröna glas</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>enkel blå tröja</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>blå tröja med en röd sicksackrand</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>turkos pyjamasjacka med knappar och bröstficka</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>blå träningsjacka med dragkedja</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>mörk ridhjälm med hakrem</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>orangeröd cykelhjälm med hakrem</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>blå inlineskridskor</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>ljusblå tröja med dragkedja och krage</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>blå träningsbyxor</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>mörkgröna gummistövlar</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>beige ridbyxor</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>gul polotröja</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>turkosa pyjamasbyxor</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>mörkblå jeans</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>kamouflagebyxor</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>tegelröda gympaskor med snörning</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>vita shorts</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>svarta fotbollsskor med gula ränder</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>bruna snörskor</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>blå gympaskor med en gul stjärna</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>gula knästrumpor</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>lila shorts</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>mörkgröna shorts</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>orange långärmad skjorta med krage</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>vit kortärmad skjorta med krage</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>röd t-shirt med en måltavla</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>röd t-shirt</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>grön t-shirt</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>gul t-shirt med v-ringning</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>krämvita ankelsockor med en grön rand</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>vita ankelsockor med en orange rand</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>orangeröda knästrumpor</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>blekblå ankelsockor</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>orangefärgad skateboard</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>blå ankelsockor</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>lång svart öppen mantel med ett litet fyrfärgat sköldmärke</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>glasögon med runda röda bågar</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>svart spetsig hatt</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>vit kortärmad klänning med orange krage</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>klarblå kortärmad klänning med krage</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>mörkgrön kortärmad klänning med krage och ett litet märke</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>blågröna jeans med svart skärp</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>grå byxor med mörkt skärp</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>grå veckad kjol med mörkt skärp</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>vit långärmad skjorta med röd- och gulrandig slips</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>vita knästrumpor</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>körsbärsröd t-shirt med ett krämvitt kattansikte</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>ljusrosa linne</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>magentafärgad bikiniunderdel</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>magentafärgad bikiniöverdel med en blå val</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>glasögon med runda ljusblå bågar</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>svarta sportskor</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>krämvitt basebollträ med mörkt handtag, liggande snett</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>gröna nålrandiga byxor med svart skärp</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>grön nålrandig tröja med v-ringning</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>grön keps</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>liten ljusgrå baseboll</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>mörkbrun basebollhandske</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>vita byxor med blå och marinblå kamouflagefläckar</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>svarta knästrumpor</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>vit cowboyhatt med mörkt band</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>ljusblå jeansshorts med skärp</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>orangeröd långärmad westernskjorta med klargrönt ok och klargröna manschetter</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>orange kortärmad klänning med grön krage</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>guldgul t-shirt med ett svart kattansikte</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Klicka på kläderna för att klä på dockorna. Dubbelklicka för att ta av dem! Du kan skriva ut dockorna på papper eller tunn kartong och leka med dem en bit från datorn. Se till att skrivaren är ansluten och påslagen! Tryck på knappen för att skriva ut. Om du har skrivit ut dockorna på vanligt papper: klistra dem på tunn kartong, klipp ut dem och ställ dem i sina stöd. Du kan också skriva ut dem och täcka dem med genomskinlig självhäftande plast. Skriv sedan ut kläderna på klistermärkespapper som går att lossa och sätta fast igen, och klä dockorna på det sättet. Då behöver du inte klippa ut flikarna runt kläderna!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Det finns många kläder att klippa ut. Flikarna viks runt dockornas axlar, midjor och anklar. Kläderna behöver inte klistras på kartong, klipp bara ut dem. Ha så kul!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>POJKDOCKOR</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>FLICKDOCKOR</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>SKRIV UT
ETT ARK MED
POJKKLÄDER</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>SKRIV UT
ETT ARK MED
FLICKKLÄDER</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>SKRIV UT
ALLA
DOCKORNA</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>SKRIV UT
FLER
KLÄDER</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HJÄLP</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>HEJ DÅ!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>klipp en skåra</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Ingen skrivare hittades. Se till att skrivaren är ansluten och påslagen, och försök igen.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>De fyra dockorna i sina stöd, att skriva ut och klippa ut</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Pojkkläder med vikflikar, att skriva ut och klippa ut</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Flickkläder med vikflikar, att skriva ut och klippa ut</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Fler kläder för pojkar och flickor med vikflikar, att skriva ut och klippa ut</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Klä på dockorna</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>POJKE MED MÖRK HY</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>POJKE MED LJUS HY</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>FLICKA MED MÖRK HY</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>FLICKA MED LJUS HY</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>skriv ut alla dockorna</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>pojkkläder att skriva ut</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>flickkläder att skriva ut</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>fler kläder att skriva ut</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Vad du kan göra med dina dockor</translation>
    </message>
</context>
</TS>
