<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Garçon brun</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Garçon rose</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Fille brune</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Fille rose</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Imprimer une page de vêtements de garçon</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Imprimer une page de vêtements de fille</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Imprimer toutes les poupées</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Imprimer encore des vêtements</translation>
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
        <translation>Le met sur la poupée</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>L&apos;enlève et le range dans l&apos;armoire</translation>
    </message>
    <message>
        <source>worn</source>
        <translation>porté</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>dans l&apos;armoire</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Mettre</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Enlever</translation>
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
        <translation>IMPRIME TES POUPÉES</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>IMPRIMER</translation>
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
        <translation>Les quatre poupées sur leur socle, à imprimer et découper</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Des vêtements de garçon avec des languettes, à imprimer et découper</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Des vêtements de fille avec des languettes, à imprimer et découper</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Encore des vêtements de garçon et de fille avec des languettes, à imprimer et découper</translation>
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
        <translation>GARÇON MARRON</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>GARÇON ROSE</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>FILLE MARRON</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>FILLE ROSE</translation>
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
