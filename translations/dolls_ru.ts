<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Темнокожий мальчик</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Светлокожий мальчик</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Темнокожая девочка</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Светлокожая девочка</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Напечатай лист с одеждой для мальчиков</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Напечатай лист с одеждой для девочек</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Напечатай всех кукол</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Напечатай ещё одежду</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощь</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Пока</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Надевает на куклу</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Снимает с куклы и убирает в шкаф</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>в шкафу</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Надеть</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Снять</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, надето: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>на кукле</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>только в трусах</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>только в трусиках</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>В МЕНЮ</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>в меню</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>НАПЕЧАТАЙ КУКОЛ</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>НАПЕЧАТАЙ</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>чёрная флисовая кофта на молнии</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>тёмно-синяя флисовая кофта на молнии</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>тёмно-красный мяч для регби</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>красный шлем для американского футбола с белой решёткой</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>жёлтые ласты</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>красные спортивные штаны до колен</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>жёлтая футболка с красной окантовкой</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>красный мяч</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>белые кроссовки</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>теннисная ракетка с тёмно-зелёным ободом</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>жёлтый теннисный мячик</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>очки для плавания с зелёными стёклами</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>простой синий свитер</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>синий свитер с красной полосой зигзагом</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>бирюзовая пижамная рубашка с пуговицами и нагрудным карманом</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>синяя спортивная кофта на молнии</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>тёмный шлем для верховой езды с ремешком под подбородком</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>оранжево-красный велосипедный шлем с ремешком под подбородком</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>синие ролики</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>голубая кофта на молнии с воротником</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>синие спортивные штаны</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>тёмно-зелёные резиновые сапоги</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>бежевые бриджи для верховой езды</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>жёлтый свитер с высоким горлом</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>бирюзовые пижамные штаны</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>тёмно-синие джинсы</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>камуфляжные штаны</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>кирпично-красные кроссовки на шнурках</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>белые шорты</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>чёрные бутсы с жёлтыми полосками</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>коричневые ботинки на шнурках</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>синие кроссовки с жёлтой звездой</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>жёлтые гольфы</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>фиолетовые шорты</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>тёмно-зелёные шорты</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>оранжевая рубашка с длинными рукавами и воротником</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>белая рубашка с короткими рукавами и воротником</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>красная футболка с мишенью</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>красная футболка</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>зелёная футболка</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>жёлтая футболка с V-образным вырезом</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>кремовые короткие носки с зелёной полоской</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>белые короткие носки с оранжевой полоской</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>оранжево-красные гольфы</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>бледно-голубые короткие носки</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>оранжевый скейтборд</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>синие короткие носки</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>длинная чёрная распахнутая мантия с маленькой четырёхцветной эмблемой в виде щита</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>очки в круглой красной оправе</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>чёрная остроконечная шляпа</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>белое платье с короткими рукавами и оранжевым воротником</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>ярко-синее платье с короткими рукавами и воротником</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>тёмно-зелёное платье с короткими рукавами, воротником и маленьким значком</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>джинсы цвета морской волны с чёрным ремнём</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>серые штаны с тёмным ремнём</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>серая юбка в складку с тёмным ремнём</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>белая рубашка с длинными рукавами и галстуком в красно-жёлтую полоску</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>белые гольфы</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>вишнёвая футболка с кремовой кошачьей мордочкой</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>бледно-розовая майка</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>низ купальника цвета фуксии</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>верх купальника цвета фуксии с синим китом</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>очки в круглой голубой оправе</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>чёрные спортивные ботинки</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>бейсбольная бита, кремовая с тёмной ручкой, лежит наискосок</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>зелёные штаны в тонкую полоску с чёрным ремнём</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>зелёная рубашка в тонкую полоску с V-образным вырезом</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>зелёная кепка</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>маленький светло-серый бейсбольный мяч</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>тёмно-коричневая бейсбольная перчатка</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>белые штаны с синими и тёмно-синими камуфляжными пятнами</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>чёрные гольфы</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>белая ковбойская шляпа с тёмной лентой</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>голубые джинсовые шорты с ремнём</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>оранжево-красная ковбойская рубашка с длинными рукавами, с ярко-зелёными кокеткой и манжетами</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>оранжевое платье с короткими рукавами и зелёным воротником</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>золотисто-жёлтая футболка с чёрной кошачьей мордочкой</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Чтобы одеть кукол, щёлкай по одежде. Чтобы раздеть их, щёлкни два раза! Кукол можно напечатать на бумаге или тонком картоне и играть с ними без компьютера. Проверь, что принтер подключён и включён! Нажми кнопку печати. Если куклы напечатаны на обычной бумаге, наклей их на тонкий картон, вырежи и поставь на подставки. Ещё можно напечатать кукол и покрыть их прозрачной самоклеящейся плёнкой. Потом напечатай одежду на самоклеящейся бумаге, которую можно отклеить и приклеить снова, и одевай кукол так. Тогда не нужно вырезать клапаны по краям одежды!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Вырезать нужно много одежды. Клапаны загибаются вокруг плеч, талии и щиколоток куклы. Одежду не нужно наклеивать на картон, просто вырежи её. Весёлой игры!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>МАЛЬЧИКИ</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>ДЕВОЧКИ</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>НАПЕЧАТАЙ
ОДЕЖДУ ДЛЯ
МАЛЬЧИКОВ</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>НАПЕЧАТАЙ
ОДЕЖДУ ДЛЯ
ДЕВОЧЕК</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>НАПЕЧАТАЙ
ВСЕХ
КУКОЛ</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>НАПЕЧАТАЙ
ЕЩЁ
ОДЕЖДУ</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ПОМОЩЬ</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>ПОКА!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>сделай надрез</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Принтер не найден. Проверь, что принтер подключён и включён, и попробуй ещё раз.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Четыре куклы на подставках, чтобы напечатать и вырезать</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Одежда для мальчиков с клапанами, чтобы напечатать и вырезать</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Одежда для девочек с клапанами, чтобы напечатать и вырезать</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Ещё одежда для мальчиков и девочек с клапанами, чтобы напечатать и вырезать</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Одень кукол</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>ТЕМНОКОЖИЙ МАЛЬЧИК</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>СВЕТЛОКОЖИЙ МАЛЬЧИК</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>ТЕМНОКОЖАЯ ДЕВОЧКА</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>СВЕТЛОКОЖАЯ ДЕВОЧКА</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>напечатай всех кукол</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>напечатай одежду для мальчиков</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>напечатай одежду для девочек</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>напечатай ещё одежду</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Что делать с куклами</translation>
    </message>
</context>
</TS>
