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
        <translation>Imprimir una hoja de ropa de niño</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Imprimir una hoja de ropa de niña</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Imprimir todas las muñecas</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Imprimir más ropa</translation>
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
        <translation>Se lo pone a la muñeca</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Se lo quita y lo guarda en el armario</translation>
    </message>
    <message>
        <source>worn</source>
        <translation>puesto</translation>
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
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>VOLVER AL MENÚ</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>volver al menú</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>IMPRIME TUS MUÑECAS</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>IMPRIMIR</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Para vestir a las muñecas, haz clic en su ropa. Para desvestirlas, ¡haz doble clic! Puedes imprimir tus muñecas en papel o en cartulina fina para jugar lejos del ordenador. Comprueba que la impresora está conectada y encendida, y pulsa el botón de imprimir. Si las has impreso en papel normal, pégalas en cartulina fina, recórtalas y ponlas en sus soportes. También puedes imprimirlas y forrarlas con plástico adhesivo transparente. Luego imprime la ropa en papel adhesivo sin pegamento y viste así a tus muñecas. ¡Así no hace falta recortar las pestañas del borde de la ropa!</translation>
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
        <translation>MUÑECOS</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>MUÑECAS</translation>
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
        <translation>Las cuatro muñecas en sus peanas, para imprimir y recortar</translation>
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
        <translation>NIÑO MARRÓN</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>NIÑO ROSA</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>NIÑA MARRÓN</translation>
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
