<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Menino moreno</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Menino rosa</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Menina morena</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Menina rosa</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Imprimir uma página de roupas de menino</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Imprimir uma página de roupas de menina</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Imprimir todas as bonecas</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Imprimir mais roupas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Tchau</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Veste na boneca</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Tira e guarda no armário</translation>
    </message>
    <message>
        <source>worn</source>
        <translation>vestido</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>no armário</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Vestir</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Tirar</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>VOLTAR AO MENU</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>voltar ao menu</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>IMPRIMA SUAS BONECAS</translation>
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
        <translation>Para vestir as bonecas, clique nas roupas. Para tirar as roupas, dê um clique duplo! Você pode imprimir suas bonecas em papel ou cartolina fina para brincar longe do computador. Veja se a impressora está conectada e ligada e aperte o botão de imprimir. Se você imprimiu as bonecas em papel comum, cole-as em cartolina fina, recorte-as e coloque-as nos suportes. Você também pode imprimi-las e cobri-las com plástico adesivo transparente. Depois, imprima as roupas em papel adesivo sem cola e vista suas bonecas assim. Desse jeito, não precisa recortar as abas em volta das roupas!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Tem muita roupa para recortar. As abas são para dobrar em volta dos ombros, da cintura e dos tornozelos das bonecas. Não precisa colar as roupas em cartolina, é só recortar. Divirta-se!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>BONECOS</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>BONECAS</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>IMPRIMA
ROUPAS DE
MENINO</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>IMPRIMA
ROUPAS DE
MENINA</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>IMPRIMA
TODAS AS
BONECAS</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>IMPRIMA
MAIS
ROUPAS</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AJUDA</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>TCHAU!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>faça um corte</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Nenhuma impressora encontrada. Veja se ela está conectada e ligada e tente de novo.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>As quatro bonecas nas suas bases, para imprimir e recortar</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Roupas de menino com abas, para imprimir e recortar</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Roupas de menina com abas, para imprimir e recortar</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Mais roupas de menino e de menina com abas, para imprimir e recortar</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Vestir as bonecas</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>MENINO MARROM</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>MENINO ROSA</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>MENINA MARROM</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>MENINA ROSA</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>imprima todas as bonecas</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>roupas de menino para imprimir</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>roupas de menina para imprimir</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>mais roupas para imprimir</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>O que fazer com suas bonecas</translation>
    </message>
</context>
</TS>
