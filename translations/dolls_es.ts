<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Niño moreno</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Niño rosa</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Niña morena</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Niña rosa</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Imprime una hoja de ropa de niño</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Imprime una hoja de ropa de niña</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Imprime todas las muñecas</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Imprime más ropa</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Adiós</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Poner en la muñeca</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Quitar y guardar en el armario</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>en el armario</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Poner</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, lleva puesto: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>en la muñeca</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>solo con calzoncillos</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>solo con braguitas</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>VUELVE AL MENÚ</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>vuelve al menú</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>IMPRÍMELAS</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>IMPRIME</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>chaqueta polar negra con cremallera</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>chaqueta polar azul marino con cremallera</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>balón ovalado rojo oscuro</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>casco rojo de fútbol americano con rejilla blanca</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>aletas amarillas</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>pantalón deportivo rojo hasta la rodilla</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>camiseta amarilla con ribete rojo</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>pelota roja</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>zapatillas blancas</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>raqueta de tenis con marco verde oscuro</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>pelota de tenis amarilla</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>gafas de natación con cristales verdes</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>jersey azul liso</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>jersey azul con una franja roja en zigzag</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>chaqueta de pijama turquesa con botones y bolsillo</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>chaqueta de chándal azul con cremallera</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>casco de montar oscuro con correa para la barbilla</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>casco de bici rojo anaranjado con correa para la barbilla</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>patines en línea azules</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>sudadera azul claro con cremallera y cuello</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>pantalón de chándal azul</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>botas de agua verde oscuro</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>pantalón de montar beige</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>jersey amarillo de cuello alto</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>pantalón de pijama turquesa</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>vaqueros azul oscuro</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>pantalón de camuflaje</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>zapatillas rojo ladrillo con cordones</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>pantalón corto blanco</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>botas de fútbol negras con rayas amarillas</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>zapatos marrones con cordones</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>zapatillas azules con una estrella amarilla</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>calcetines altos amarillos</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>pantalón corto morado</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>pantalón corto verde oscuro</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>camisa naranja de manga larga con cuello</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>camisa blanca de manga corta con cuello</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>camiseta roja con una diana</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>camiseta roja</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>camiseta verde</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>camiseta amarilla de cuello de pico</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>calcetines cortos color crema con una raya verde</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>calcetines cortos blancos con una raya naranja</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>calcetines altos rojo anaranjado</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>calcetines cortos azul claro</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>monopatín naranja</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>calcetines cortos azules</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>túnica negra larga y abierta con un pequeño escudo de cuatro colores</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>gafas redondas de montura roja</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>sombrero puntiagudo negro</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>vestido blanco de manga corta con cuello naranja</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>vestido azul intenso de manga corta con cuello</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>vestido verde oscuro de manga corta con cuello y una pequeña insignia</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>vaqueros verde azulado con cinturón negro</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>pantalón gris con cinturón oscuro</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>falda plisada gris con cinturón oscuro</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>camisa blanca de manga larga con corbata de rayas rojas y amarillas</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>calcetines altos blancos</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>camiseta color cereza con una cara de gato color crema</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>camiseta sin mangas rosa claro</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>braguita de bikini magenta</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>parte de arriba del bikini magenta con una ballena azul</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>gafas redondas de montura azul claro</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>zapatillas deportivas negras</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>bate de béisbol color crema con mango oscuro, en diagonal</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>pantalón verde de rayas finas con cinturón negro</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>camiseta verde de rayas finas con cuello de pico</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>gorra verde</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>pequeña pelota de béisbol gris claro</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>guante de béisbol marrón oscuro</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>pantalón blanco con manchas de camuflaje azules y azul marino</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>calcetines altos negros</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>sombrero vaquero blanco con una cinta oscura</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>pantalón corto vaquero azul claro con cinturón</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>camisa vaquera rojo anaranjado de manga larga con hombros y puños verde brillante</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>vestido naranja de manga corta con cuello verde</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>camiseta amarillo dorado con una cara de gato negra</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Para vestir a las muñecas, haz clic en su ropa. Para desvestirlas, ¡haz doble clic! Puedes imprimir tus muñecas en papel o en cartulina fina para jugar lejos del ordenador. Comprueba que la impresora está conectada y encendida, y pulsa el botón de imprimir. Si las has impreso en papel normal, pégalas en cartulina fina, recórtalas y ponlas en sus soportes. También puedes imprimirlas y forrarlas con plástico adhesivo transparente. Luego imprime la ropa en papel adhesivo reposicionable y viste así a tus muñecas. ¡Así no hace falta recortar las pestañas del borde de la ropa!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Hay mucha ropa para recortar. Las pestañas se doblan alrededor de los hombros, la cintura y los tobillos de las muñecas. No hace falta pegar la ropa en cartulina: solo recórtala. ¡Que te diviertas!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>NIÑOS</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>NIÑAS</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>IMPRIME
ROPA DE
NIÑO</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>IMPRIME
ROPA DE
NIÑA</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>IMPRIME
TODAS LAS
MUÑECAS</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>IMPRIME
MÁS
ROPA</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AYUDA</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>¡ADIÓS!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>haz un corte</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>No hay ninguna impresora. Comprueba que está conectada y encendida, y vuelve a intentarlo.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Las cuatro muñecas en sus soportes, para imprimir y recortar</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Ropa de niño con pestañas, para imprimir y recortar</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Ropa de niña con pestañas, para imprimir y recortar</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Más ropa de niño y de niña con pestañas, para imprimir y recortar</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Viste a las muñecas</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>NIÑO MORENO</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>NIÑO ROSA</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>NIÑA MORENA</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>NIÑA ROSA</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>imprime todas las muñecas</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>ropa de niño para imprimir</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>ropa de niña para imprimir</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>más ropa para imprimir</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Qué hacer con tus muñecas</translation>
    </message>
</context>
</TS>
