<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
