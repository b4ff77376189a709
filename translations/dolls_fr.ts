<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Garçon à la peau brune</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Garçon à la peau rose</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Fille à la peau brune</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Fille à la peau rose</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Imprime une page d’habits de garçon</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Imprime une page d’habits de fille</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Imprime toutes les poupées</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Imprime encore des habits</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Au revoir</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Met l’habit sur la poupée</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Enlève l’habit et le range dans l’armoire</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>dans l’armoire</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Mettre</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Enlever</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, porte : %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>sur la poupée</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>seulement en slip</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>seulement en culotte</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>RETOUR AU MENU</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>retour au menu</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>IMPRIME-LES</translation>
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
        <translation>veste polaire noire à fermeture éclair</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>veste polaire bleu marine à fermeture éclair</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>ballon ovale rouge foncé</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>casque de football américain rouge avec une grille blanche</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>palmes jaunes</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>pantalon de sport rouge jusqu’aux genoux</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>T-shirt jaune à bords rouges</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>ballon rouge</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>baskets blanches</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>raquette de tennis vert foncé</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>balle de tennis jaune</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>lunettes de natation aux verres verts</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>pull bleu tout simple</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>pull bleu avec une bande rouge en zigzag</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>veste de pyjama turquoise avec des boutons et une poche</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>veste de survêtement bleue à fermeture éclair</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>casque d’équitation foncé avec une jugulaire</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>casque de vélo rouge orangé avec une jugulaire</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>rollers bleus</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>haut bleu clair à fermeture éclair avec un col</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>pantalon de survêtement bleu</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>bottes en caoutchouc vert foncé</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>pantalon d’équitation beige</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>pull jaune à col roulé</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>pantalon de pyjama turquoise</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>jean bleu foncé</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>pantalon camouflage</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>baskets rouge brique à lacets</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>short blanc</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>chaussures de foot noires à bandes jaunes</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>chaussures marron à lacets</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>baskets bleues avec une étoile jaune</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>chaussettes hautes jaunes</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>short violet</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>short vert foncé</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>chemise orange à manches longues avec un col</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>chemise blanche à manches courtes avec un col</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>T-shirt rouge avec une cible</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>T-shirt rouge</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>T-shirt vert</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>T-shirt jaune à col en V</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>socquettes crème avec une rayure verte</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>socquettes blanches avec une rayure orange</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>chaussettes hautes rouge orangé</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>socquettes bleu pâle</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>skateboard orange</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>socquettes bleues</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>long manteau noir ouvert avec un petit écusson de quatre couleurs</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>lunettes rondes à monture rouge</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>chapeau pointu noir</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>robe blanche à manches courtes avec un col orange</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>robe bleu vif à manches courtes avec un col</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>robe vert foncé à manches courtes avec un col et un petit badge</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>jean bleu canard avec une ceinture noire</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>pantalon gris avec une ceinture foncée</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>jupe plissée grise avec une ceinture foncée</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>chemise blanche à manches longues avec une cravate rayée rouge et jaune</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>chaussettes hautes blanches</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>T-shirt cerise avec une tête de chat crème</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>débardeur rose pâle</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>bas de maillot de bain magenta</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>haut de maillot de bain magenta avec une baleine bleue</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>lunettes rondes à monture bleu clair</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>chaussures de sport noires</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>batte de baseball crème au manche foncé, posée en biais</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>pantalon vert à fines rayures avec une ceinture noire</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>maillot vert à fines rayures et col en V</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>casquette verte</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>petite balle de baseball gris clair</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>gant de baseball marron foncé</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>pantalon blanc avec des taches de camouflage bleues et bleu marine</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>chaussettes hautes noires</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>chapeau de cow-boy blanc avec un ruban foncé</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>short en jean bleu clair avec une ceinture</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>chemise de cow-boy rouge orangé à manches longues, avec épaules et poignets vert vif</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>robe orange à manches courtes avec un col vert</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>T-shirt jaune doré avec une tête de chat noire</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Pour habiller les poupées, clique sur leurs habits. Pour les déshabiller, fais un double clic&#xa0;! Tu peux imprimer tes poupées sur du papier ou du carton fin pour jouer loin de l’ordinateur. Vérifie que l’imprimante est branchée et allumée, puis appuie sur le bouton pour imprimer. Si tu les as imprimées sur du papier ordinaire, colle-les sur du carton fin, découpe-les et pose-les sur leurs socles. Tu peux aussi les imprimer et les couvrir de plastique transparent autocollant. Imprime ensuite les habits sur du papier autocollant repositionnable et habille tes poupées comme ça. Alors, pas besoin de découper les languettes autour des habits&#xa0;!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Il y a plein d’habits à découper. Les languettes se replient autour des épaules, de la taille et des chevilles des poupées. Pas besoin de coller les habits sur du carton&#xa0;: découpe-les, c’est tout. Amuse-toi bien&#xa0;!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>POUPÉES GARÇONS</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>POUPÉES FILLES</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>IMPRIME
DES HABITS
DE GARÇON</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>IMPRIME
DES HABITS
DE FILLE</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>IMPRIME
TOUTES LES
POUPÉES</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>IMPRIME
ENCORE DES
HABITS</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>AIDE</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>AU REVOIR&#xa0;!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>fais une fente</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Pas d’imprimante. Vérifie qu’elle est branchée et allumée, puis réessaie.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Les quatre poupées sur leur socle, à imprimer et à découper</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Des habits de garçon avec des languettes, à imprimer et à découper</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Des habits de fille avec des languettes, à imprimer et à découper</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Encore des habits de garçon et de fille avec des languettes, à imprimer et à découper</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Habille les poupées</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>GARÇON À LA PEAU BRUNE</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>GARÇON À LA PEAU ROSE</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>FILLE À LA PEAU BRUNE</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>FILLE À LA PEAU ROSE</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>imprime toutes les poupées</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>habits de garçon à imprimer</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>habits de fille à imprimer</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>encore des habits à imprimer</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Que faire avec tes poupées</translation>
    </message>
</context>
</TS>
