<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Tummaihoinen poika</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Vaaleaihoinen poika</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Tummaihoinen tyttö</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Vaaleaihoinen tyttö</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Tulosta poikien vaatteet</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Tulosta tyttöjen vaatteet</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Tulosta kaikki nuket</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Tulosta lisää vaatteita</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Näkemiin</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Puetaan nukelle</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Otetaan pois ja viedään takaisin vaatekaappiin</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>vaatekaapissa</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Pue päälle</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Ota pois</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, päällä: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>nuken päällä</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>pelkissä alushousuissa</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>pelkissä pikkuhousuissa</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>VALIKKOON</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>valikkoon</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>TULOSTA NUKET</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>TULOSTA</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>musta fleecepusero, jossa on vetoketju kaulassa</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>laivastonsininen fleecepusero, jossa on vetoketju kaulassa</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>tummanpunainen soikea pallo</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>punainen amerikkalaisen jalkapallon kypärä, jossa on valkoinen kasvosuojus</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>keltaiset uimaräpylät</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>punaiset polvipituiset urheiluhousut</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>keltainen T-paita, jossa on punaiset reunat</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>punainen pallo</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>valkoiset lenkkarit</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>tennismaila, jossa on tummanvihreä kehys</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>keltainen tennispallo</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>uimalasit, joissa on vihreät linssit</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>tavallinen sininen villapaita</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>sininen villapaita, jossa on punainen siksakraita</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>turkoosi pyjamatakki, jossa on napit ja rintatasku</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>sininen verryttelytakki, jossa on vetoketju</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>tumma ratsastuskypärä, jossa on leukahihna</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>oranssinpunainen pyöräilykypärä, jossa on leukahihna</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>siniset rullaluistimet</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>vaaleansininen vetoketjupusero, jossa on kaulus</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>siniset verryttelyhousut</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>tummanvihreät kumisaappaat</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>beiget ratsastushousut</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>keltainen poolopaita</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>turkoosit pyjamahousut</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>tummansiniset farkut</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>maastokuvioiset housut</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>tiilenpunaiset nauhalenkkarit</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>valkoiset shortsit</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>mustat jalkapallokengät, joissa on keltaiset raidat</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>ruskeat nauhakengät</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>siniset lenkkarit, joissa on keltainen tähti</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>keltaiset polvisukat</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>violetit shortsit</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>tummanvihreät shortsit</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>oranssi pitkähihainen kauluspaita</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>valkoinen lyhythihainen kauluspaita</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>punainen T-paita, jossa on maalitaulu</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>punainen T-paita</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>vihreä T-paita</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>keltainen V-aukkoinen T-paita</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>kermanvalkoiset nilkkasukat, joissa on vihreä raita</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>valkoiset nilkkasukat, joissa on oranssi raita</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>oranssinpunaiset polvisukat</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>haaleansiniset nilkkasukat</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>oranssi rullalauta</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>siniset nilkkasukat</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>pitkä musta avoin kaapu, jossa on pieni nelivärinen kilpimerkki</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>silmälasit, joissa on pyöreät punaiset sangat</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>musta suippo hattu</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>valkoinen lyhythihainen mekko, jossa on oranssi kaulus</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>kirkkaansininen lyhythihainen mekko, jossa on kaulus</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>tummanvihreä lyhythihainen mekko, jossa on kaulus ja pieni merkki</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>sinivihreät farkut, joissa on musta vyö</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>harmaat housut, joissa on tumma vyö</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>harmaa laskoshame, jossa on tumma vyö</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>valkoinen pitkähihainen kauluspaita, jossa on puna-keltaraitainen solmio</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>valkoiset polvisukat</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>kirsikanpunainen T-paita, jossa on kermanvalkoinen kissan naama</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>haaleanpunainen hihaton toppi</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>magentanpunaiset bikinihousut</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>magentanpunainen bikiniyläosa, jossa on sininen valas</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>silmälasit, joissa on pyöreät vaaleansiniset sangat</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>mustat urheilukengät</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>kermanvalkoinen baseballmaila, jossa on tumma kahva, vinottain</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>vihreät liituraitahousut, joissa on musta vyö</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>vihreä liituraitainen V-aukkoinen paita</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>vihreä lippalakki</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>pieni vaaleanharmaa baseballpallo</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>tummanruskea baseballhanska</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>valkoiset housut, joissa on sinisiä ja tummansinisiä maastolaikkuja</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>mustat polvisukat</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>valkoinen cowboyhattu, jossa on tumma nauha</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>vaaleansiniset farkkushortsit, joissa on vyö</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>oranssinpunainen pitkähihainen westernpaita, jossa on kirkkaanvihreä olkakaarroke ja kirkkaanvihreät kalvosimet</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>oranssi lyhythihainen mekko, jossa on vihreä kaulus</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>kullankeltainen T-paita, jossa on musta kissan naama</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Pue nuket klikkaamalla niiden vaatteita. Ota vaatteet pois kaksoisklikkaamalla! Voit tulostaa nuket paperille tai ohuelle kartongille ja leikkiä niillä muuallakin kuin tietokoneella. Tarkista, että tulostin on kytketty ja päällä! Paina tulostusnappia. Jos tulostit nuket tavalliselle paperille, liimaa ne ohueen kartonkiin, leikkaa ne irti ja nosta ne seisomaan jalustoilleen. Voit myös tulostaa nuket ja päällystää ne läpinäkyvällä tarrakalvolla. Tulosta sitten vaatteet tarrapaperille, jonka saa irti ja takaisin kiinni, ja pue nuket niillä. Silloin vaatteiden reunojen liuskoja ei tarvitse leikata!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Leikattavia vaatteita on paljon. Liuskat taitetaan nukkien olkapäiden, vyötärön ja nilkkojen ympärille. Vaatteita ei tarvitse liimata kartonkiin, leikkaa ne vain irti. Pidä hauskaa!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>POIKANUKET</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>TYTTÖNUKET</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>TULOSTA
POIKIEN
VAATTEET</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>TULOSTA
TYTTÖJEN
VAATTEET</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>TULOSTA
KAIKKI
NUKET</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>TULOSTA
LISÄÄ
VAATTEITA</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>OHJE</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>NÄKEMIIN!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>leikkaa viilto</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Tulostinta ei löytynyt. Tarkista, että tulostin on kytketty ja päällä, ja yritä uudelleen.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Neljä nukkea jalustoineen, tulostettavaksi ja leikattavaksi</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Poikien vaatteita taitettavine liuskoineen, tulostettavaksi ja leikattavaksi</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Tyttöjen vaatteita taitettavine liuskoineen, tulostettavaksi ja leikattavaksi</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Lisää vaatteita pojille ja tytöille taitettavine liuskoineen, tulostettavaksi ja leikattavaksi</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Pue nuket</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>TUMMAIHOINEN POIKA</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>VAALEAIHOINEN POIKA</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>TUMMAIHOINEN TYTTÖ</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>VAALEAIHOINEN TYTTÖ</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>tulosta kaikki nuket</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>poikien vaatteet tulostettavaksi</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>tyttöjen vaatteet tulostettavaksi</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>lisää vaatteita tulostettavaksi</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Mitä voit tehdä nukeillasi</translation>
    </message>
</context>
</TS>
