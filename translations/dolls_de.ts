<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Brauner Junge</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Rosa Junge</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Braunes Mädchen</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Rosa Mädchen</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Eine Seite Jungenkleider drucken</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Eine Seite Mädchenkleider drucken</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Alle Puppen drucken</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Noch mehr Kleider drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Tschüss</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Zieht es der Puppe an</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Zieht es aus, zurück in den Schrank</translation>
    </message>
    <message>
        <source>worn</source>
        <translation>angezogen</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>im Schrank</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Anziehen</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Ausziehen</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>ZURÜCK ZUM MENÜ</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>zurück zum Menü</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>PUPPEN DRUCKEN</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>DRUCKEN</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Zum Anziehen klickst du auf die Kleider, zum Ausziehen klickst du doppelt! Du kannst deine Puppen auf Papier oder dünnen Karton drucken und ohne Computer mit ihnen spielen. Der Drucker muss angeschlossen und eingeschaltet sein. Dann drückst du auf den Knopf zum Drucken. Hast du die Puppen auf normales Papier gedruckt, klebst du sie auf dünnen Karton, schneidest sie aus und stellst sie auf ihre Ständer. Du kannst sie auch drucken und mit durchsichtiger Klebefolie bekleben. Dann druckst du die Kleider auf Haftpapier ohne Kleber und ziehst deine Puppen damit an. So musst du die Laschen am Rand der Kleider nicht ausschneiden!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Es gibt viele Kleider zum Ausschneiden. Die Laschen knickst du um die Schultern, die Taille und die Knöchel der Puppen. Du musst die Kleider nicht auf Karton kleben, schneide sie einfach aus. Viel Spaß!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>JUNGENPUPPEN</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>MÄDCHENPUPPEN</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>DRUCKE
JUNGEN-
KLEIDER</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>DRUCKE
MÄDCHEN-
KLEIDER</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>DRUCKE
ALLE
PUPPEN</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>DRUCKE
NOCH MEHR
KLEIDER</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>TSCHÜSS!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>hier einschneiden</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Kein Drucker gefunden. Ist der Drucker angeschlossen und eingeschaltet? Dann versuch es noch einmal.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Die vier Puppen auf ihren Ständern, zum Drucken und Ausschneiden</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Jungenkleider mit Laschen, zum Drucken und Ausschneiden</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Mädchenkleider mit Laschen, zum Drucken und Ausschneiden</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Noch mehr Kleider für Jungen und Mädchen mit Laschen, zum Drucken und Ausschneiden</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Puppen anziehen</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>BRAUNER JUNGE</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>ROSA JUNGE</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>BRAUNES MÄDCHEN</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>ROSA MÄDCHEN</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>alle Puppen drucken</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>Jungenkleider zum Drucken</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>Mädchenkleider zum Drucken</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>noch mehr Kleider zum Drucken</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Was du mit deinen Puppen machen kannst</translation>
    </message>
</context>
</TS>
