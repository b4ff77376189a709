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
        <translation>Imprima uma página de roupas de menino</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Imprima uma página de roupas de menina</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Imprima todas as bonecas</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Imprima mais roupas</translation>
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
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, vestindo: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>na boneca</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>só de cueca</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>só de calcinha</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>VOLTE AO MENU</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>volte ao menu</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>IMPRIMA AS BONECAS</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>IMPRIMA</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>jaqueta de fleece preta com zíper</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>jaqueta de fleece azul-marinho com zíper</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>bola oval vermelho-escura</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>capacete vermelho de futebol americano com grade branca</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>pés de pato amarelos</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>calça esportiva vermelha até o joelho</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>camiseta amarela com borda vermelha</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>bola vermelha</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>tênis brancos</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>raquete de tênis com aro verde-escuro</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>bola de tênis amarela</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>óculos de natação com lentes verdes</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>suéter azul liso</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>suéter azul com uma faixa vermelha em zigue-zague</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>camisa de pijama turquesa com botões e bolso</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>jaqueta de agasalho azul com zíper</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>capacete de montaria escuro com tira no queixo</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>capacete de bicicleta vermelho-alaranjado com tira no queixo</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>patins em linha azuis</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>blusa azul-clara com zíper e gola</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>calça de agasalho azul</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>galochas verde-escuras</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>calça de montaria bege</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>suéter amarelo de gola alta</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>calça de pijama turquesa</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>calça jeans azul-escura</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>calça camuflada</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>tênis vermelho-tijolo de cadarço</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>short branco</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>chuteiras pretas com listras amarelas</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>sapatos marrons de cadarço</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>tênis azuis com uma estrela amarela</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>meias três-quartos amarelas</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>short roxo</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>short verde-escuro</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>camisa laranja de manga comprida com gola</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>camisa branca de manga curta com gola</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>camiseta vermelha com um alvo</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>camiseta vermelha</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>camiseta verde</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>camiseta amarela com gola V</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>meias soquete creme com uma listra verde</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>meias soquete brancas com uma listra laranja</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>meias três-quartos vermelho-alaranjadas</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>meias soquete azul-claras</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>skate laranja</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>meias soquete azuis</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>túnica preta longa e aberta com um pequeno brasão de quatro cores</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>óculos redondos de armação vermelha</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>chapéu pontudo preto</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>vestido branco de manga curta com gola laranja</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>vestido azul-vivo de manga curta com gola</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>vestido verde-escuro de manga curta com gola e um pequeno emblema</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>calça jeans azul-petróleo com cinto preto</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>calça cinza com cinto escuro</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>saia pregueada cinza com cinto escuro</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>camisa branca de manga comprida com gravata listrada de vermelho e amarelo</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>meias três-quartos brancas</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>camiseta cereja com uma carinha de gato creme</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>regata rosa-clara</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>parte de baixo do biquíni magenta</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>parte de cima do biquíni magenta com uma baleia azul</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>óculos redondos de armação azul-clara</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>tênis esportivos pretos</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>taco de beisebol creme com cabo escuro, deitado na diagonal</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>calça verde de listras finas com cinto preto</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>camisa verde de listras finas com gola V</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>boné verde</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>bolinha de beisebol cinza-clara</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>luva de beisebol marrom-escura</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>calça branca com manchas de camuflagem azuis e azul-marinho</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>meias três-quartos pretas</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>chapéu de caubói branco com uma fita escura</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>short jeans azul-claro com cinto</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>camisa de caubói vermelho-alaranjada de manga comprida com ombros e punhos verde-vivos</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>vestido laranja de manga curta com gola verde</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>camiseta amarelo-ouro com uma carinha de gato preta</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Para vestir as bonecas, clique nas roupas. Para tirar as roupas, dê um clique duplo! Você pode imprimir suas bonecas em papel ou cartolina fina para brincar longe do computador. Veja se a impressora está conectada e ligada e aperte o botão de imprimir. Se você imprimiu as bonecas em papel comum, cole-as em cartolina fina, recorte-as e coloque-as nas bases. Você também pode imprimi-las e cobri-las com plástico adesivo transparente. Depois, imprima as roupas em papel adesivo reposicionável e vista suas bonecas assim. Desse jeito, não precisa recortar as abas em volta das roupas!</translation>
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
        <translation>MENINOS</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>MENINAS</translation>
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
        <translation>MENINO MORENO</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>MENINO ROSA</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>MENINA MORENA</translation>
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
