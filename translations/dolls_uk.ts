<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Темношкірий хлопчик</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Світлошкірий хлопчик</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Темношкіра дівчинка</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Світлошкіра дівчинка</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Надрукуй аркуш з одягом для хлопчиків</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Надрукуй аркуш з одягом для дівчаток</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Надрукуй усіх ляльок</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Надрукуй більше одягу</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Бувай</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Одягає на ляльку</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Знімає з ляльки й кладе до шафи</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>у шафі</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Одягнути</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Зняти</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, вдягнено: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>на ляльці</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>лише в трусах</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>лише в трусиках</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>ДО МЕНЮ</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>до меню</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>НАДРУКУЙ ЛЯЛЬОК</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>НАДРУКУЙ</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>чорна флісова кофта на блискавці</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>темно-синя флісова кофта на блискавці</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>темно-червоний м’яч для регбі</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>червоний шолом для американського футболу з білою решіткою</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>жовті ласти</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>червоні спортивні штани до колін</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>жовта футболка з червоною облямівкою</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>червоний м’яч</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>білі кросівки</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>тенісна ракетка з темно-зеленим ободом</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>жовтий тенісний м’ячик</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>окуляри для плавання із зеленими скельцями</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>простий синій светр</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>синій светр із червоною смугою зигзагом</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>бірюзова піжамна сорочка з ґудзиками й нагрудною кишенею</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>синя спортивна кофта на блискавці</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>темний шолом для верхової їзди з ремінцем під підборіддям</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>помаранчево-червоний велосипедний шолом з ремінцем під підборіддям</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>сині ролики</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>блакитна кофта на блискавці з комірцем</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>сині спортивні штани</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>темно-зелені гумові чоботи</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>бежеві бриджі для верхової їзди</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>жовтий светр із високим коміром</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>бірюзові піжамні штани</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>темно-сині джинси</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>камуфляжні штани</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>цегляно-червоні кросівки на шнурках</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>білі шорти</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>чорні бутси з жовтими смужками</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>коричневі черевики на шнурках</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>сині кросівки з жовтою зіркою</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>жовті гольфи</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>фіолетові шорти</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>темно-зелені шорти</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>помаранчева сорочка з довгими рукавами й комірцем</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>біла сорочка з короткими рукавами й комірцем</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>червона футболка з мішенню</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>червона футболка</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>зелена футболка</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>жовта футболка з V-подібним вирізом</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>кремові короткі шкарпетки із зеленою смужкою</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>білі короткі шкарпетки з помаранчевою смужкою</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>помаранчево-червоні гольфи</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>блідо-блакитні короткі шкарпетки</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>помаранчевий скейтборд</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>сині короткі шкарпетки</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>довга чорна розстебнута мантія з маленькою чотирикольоровою емблемою у формі щита</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>окуляри в круглій червоній оправі</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>чорний гостроверхий капелюх</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>біла сукня з короткими рукавами й помаранчевим комірцем</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>яскраво-синя сукня з короткими рукавами й комірцем</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>темно-зелена сукня з короткими рукавами, комірцем і маленьким значком</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>джинси кольору морської хвилі з чорним ременем</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>сірі штани з темним ременем</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>сіра плісирована спідниця з темним ременем</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>біла сорочка з довгими рукавами й краваткою в червоно-жовту смужку</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>білі гольфи</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>вишнева футболка з кремовою котячою мордочкою</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>блідо-рожева майка</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>низ купальника кольору фуксії</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>верх купальника кольору фуксії із синім китом</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>окуляри в круглій блакитній оправі</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>чорні спортивні черевики</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>бейсбольна бита, кремова з темною ручкою, лежить навскіс</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>зелені штани в тонку смужку з чорним ременем</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>зелена сорочка в тонку смужку з V-подібним вирізом</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>зелена кепка</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>маленький світло-сірий бейсбольний м’яч</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>темно-коричнева бейсбольна рукавиця</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>білі штани із синіми й темно-синіми камуфляжними плямами</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>чорні гольфи</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>білий ковбойський капелюх із темною стрічкою</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>блакитні джинсові шорти з ременем</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>помаранчево-червона ковбойська сорочка з довгими рукавами, з яскраво-зеленими кокеткою та манжетами</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>помаранчева сукня з короткими рукавами й зеленим комірцем</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>золотисто-жовта футболка з чорною котячою мордочкою</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Щоб одягнути ляльок, натискай на одяг. Щоб роздягнути їх, натисни двічі! Ляльок можна надрукувати на папері або тонкому картоні й гратися з ними без комп’ютера. Перевір, чи принтер під’єднаний і ввімкнений! Натисни кнопку друку. Якщо ляльки надруковані на звичайному папері, наклей їх на тонкий картон, виріж і постав на підставки. Ще можна надрукувати ляльок і вкрити їх прозорою самоклейною плівкою. Потім надрукуй одяг на самоклейному папері, який можна відклеїти й приклеїти знову, і одягай ляльок так. Тоді не треба вирізати клапани по краях одягу!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Вирізати треба багато одягу. Клапани загинаються навколо плечей, талії та щиколоток ляльки. Одяг не треба наклеювати на картон, просто виріж його. Гарної гри!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>ХЛОПЧИКИ</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>ДІВЧАТКА</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>НАДРУКУЙ
ОДЯГ ДЛЯ
ХЛОПЧИКІВ</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>НАДРУКУЙ
ОДЯГ ДЛЯ
ДІВЧАТОК</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>НАДРУКУЙ
УСІХ
ЛЯЛЬОК</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>НАДРУКУЙ
БІЛЬШЕ
ОДЯГУ</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ДОВІДКА</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>БУВАЙ!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>зроби надріз</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Принтер не знайдено. Перевір, чи принтер під’єднаний і ввімкнений, і спробуй ще раз.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Чотири ляльки на підставках, щоб надрукувати й вирізати</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Одяг для хлопчиків із клапанами, щоб надрукувати й вирізати</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Одяг для дівчаток із клапанами, щоб надрукувати й вирізати</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Більше одягу для хлопчиків і дівчаток із клапанами, щоб надрукувати й вирізати</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Одягни ляльок</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>ТЕМНОШКІРИЙ ХЛОПЧИК</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>СВІТЛОШКІРИЙ ХЛОПЧИК</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>ТЕМНОШКІРА ДІВЧИНКА</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>СВІТЛОШКІРА ДІВЧИНКА</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>надрукуй усіх ляльок</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>надрукуй одяг для хлопчиків</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>надрукуй одяг для дівчаток</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>надрукуй більше одягу</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Що робити з ляльками</translation>
    </message>
</context>
</TS>
