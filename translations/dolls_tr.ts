<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Koyu tenli erkek çocuk</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Açık tenli erkek çocuk</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Koyu tenli kız çocuk</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Açık tenli kız çocuk</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Erkek çocuk kıyafetlerini yazdır</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Kız çocuk kıyafetlerini yazdır</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Bütün bebekleri yazdır</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Daha çok kıyafet yazdır</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Hoşça kal</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Bebeğe giydirilir</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Çıkarılır ve gardıroba geri konur</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>gardıropta</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Giydir</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Çıkar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, üzerinde: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>bebeğin üstünde</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>yalnızca külotuyla</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>yalnızca külotuyla</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>MENÜYE DÖN</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>menüye dön</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>BEBEKLERİ YAZDIR</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>YAZDIR</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>yakası fermuarlı siyah polar ceket</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>yakası fermuarlı lacivert polar ceket</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>koyu kırmızı oval top</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>beyaz yüz korumalı kırmızı Amerikan futbolu kaskı</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>sarı yüzme paletleri</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>kırmızı diz boyu spor pantolon</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>kırmızı kenarlı sarı tişört</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>kırmızı top</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>beyaz spor ayakkabılar</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>koyu yeşil çerçeveli tenis raketi</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>sarı tenis topu</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>yeşil camlı yüzücü gözlüğü</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>düz mavi kazak</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>kırmızı zikzak şeritli mavi kazak</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>düğmeli, göğüs cepli turkuaz pijama üstü</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>fermuarlı mavi eşofman üstü</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>çene kayışlı koyu renk binicilik kaskı</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>çene kayışlı turuncumsu kırmızı bisiklet kaskı</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>mavi paten</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>yakalı, fermuarlı açık mavi üst</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>mavi eşofman altı</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>koyu yeşil lastik çizmeler</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>bej binici pantolonu</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>sarı balıkçı yaka kazak</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>turkuaz pijama altı</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>koyu mavi kot pantolon</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>kamuflaj desenli pantolon</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>bağcıklı kiremit rengi spor ayakkabılar</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>beyaz şort</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>sarı çizgili siyah kramponlar</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>bağcıklı kahverengi ayakkabılar</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>sarı yıldızlı mavi spor ayakkabılar</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>sarı diz çorapları</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>mor şort</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>koyu yeşil şort</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>yakalı, uzun kollu turuncu gömlek</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>yakalı, kısa kollu beyaz gömlek</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>hedef tahtası desenli kırmızı tişört</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>kırmızı tişört</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>yeşil tişört</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>V yakalı sarı tişört</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>yeşil çizgili krem rengi bilek çorapları</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>turuncu çizgili beyaz bilek çorapları</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>turuncumsu kırmızı diz çorapları</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>soluk mavi bilek çorapları</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>turuncu kaykay</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>mavi bilek çorapları</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>küçük, dört renkli kalkan armalı, önü açık uzun siyah cüppe</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>yuvarlak kırmızı çerçeveli gözlük</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>sivri siyah şapka</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>turuncu yakalı, kısa kollu beyaz elbise</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>yakalı, kısa kollu parlak mavi elbise</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>yakalı, küçük rozetli, kısa kollu koyu yeşil elbise</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>siyah kemerli petrol mavisi kot pantolon</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>koyu renk kemerli gri pantolon</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>koyu renk kemerli gri pileli etek</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>kırmızı-sarı çizgili kravatlı, uzun kollu beyaz gömlek</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>beyaz diz çorapları</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>krem rengi kedi yüzlü kiraz kırmızısı tişört</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>soluk pembe kolsuz bluz</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>fuşya bikini altı</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>mavi balinalı fuşya bikini üstü</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>yuvarlak açık mavi çerçeveli gözlük</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>siyah spor ayakkabılar</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>çapraz duran, koyu saplı krem rengi beyzbol sopası</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>siyah kemerli, ince çizgili yeşil pantolon</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>V yakalı, ince çizgili yeşil forma</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>yeşil kep</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>küçük açık gri beyzbol topu</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>koyu kahverengi beyzbol eldiveni</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>mavi ve lacivert kamuflaj lekeli beyaz pantolon</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>siyah diz çorapları</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>koyu renk kurdeleli beyaz kovboy şapkası</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>kemerli açık mavi kot şort</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>parlak yeşil omuz parçalı ve manşetli, uzun kollu turuncumsu kırmızı kovboy gömleği</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>yeşil yakalı, kısa kollu turuncu elbise</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>siyah kedi yüzlü altın sarısı tişört</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Bebekleri giydirmek için kıyafetlerine tıkla. Kıyafetleri çıkarmak için çift tıkla! Bebeklerini kâğıda ya da ince kartona yazdırıp bilgisayardan uzakta onlarla oynayabilirsin. Yazıcının bağlı ve açık olduğundan emin ol! Yazdırma düğmesine bas. Bebeklerini sıradan kâğıda yazdırdıysan ince kartona yapıştır, kes ve ayaklıklarına yerleştir. Bebeklerini yazdırıp şeffaf yapışkanlı plastikle de kaplayabilirsin. Sonra kıyafetleri, çıkarılıp yeniden yapıştırılabilen etiket kâğıdına yazdır ve bebeklerini böyle giydir. Böyle yaparsan kıyafetlerin kenarındaki kulakçıkları kesmene gerek kalmaz!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Kesilecek bir sürü kıyafet var. Kulakçıklar bebeklerin omuzlarına, bellerine ve ayak bileklerine sarılır. Kıyafetleri kartona yapıştırmana gerek yok, sadece kes. İyi eğlenceler!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>ERKEK BEBEKLER</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>KIZ BEBEKLER</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>ERKEK ÇOCUK
KIYAFETLERİNİ
YAZDIR</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>KIZ ÇOCUK
KIYAFETLERİNİ
YAZDIR</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>BÜTÜN
BEBEKLERİ
YAZDIR</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>DAHA ÇOK
KIYAFET
YAZDIR</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>YARDIM</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>HOŞÇA KAL!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>yarık aç</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Yazıcı bulunamadı. Yazıcının bağlı ve açık olduğundan emin ol, sonra yeniden dene.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Ayaklıklarıyla dört bebek, yazdırıp kesmek için</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Katlanır kulakçıklı erkek çocuk kıyafetleri, yazdırıp kesmek için</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Katlanır kulakçıklı kız çocuk kıyafetleri, yazdırıp kesmek için</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Kız ve erkek çocuklar için katlanır kulakçıklı daha çok kıyafet, yazdırıp kesmek için</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Bebekleri Giydir</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>KOYU TENLİ ERKEK ÇOCUK</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>AÇIK TENLİ ERKEK ÇOCUK</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>KOYU TENLİ KIZ ÇOCUK</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>AÇIK TENLİ KIZ ÇOCUK</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>bütün bebekleri yazdır</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>yazdırılacak erkek çocuk kıyafetleri</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>yazdırılacak kız çocuk kıyafetleri</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>yazdırılacak daha çok kıyafet</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Bebeklerinle neler yapabilirsin</translation>
    </message>
</context>
</TS>
