<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Bruine jongen</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Roze jongen</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Bruin meisje</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Roze meisje</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Een blad jongenskleren printen</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Een blad meisjeskleren printen</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Alle poppen printen</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Nog meer kleren printen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Dag dag</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Trekt het de pop aan</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Trekt het uit, terug in de kast</translation>
    </message>
    <message>
        <source>worn</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>in de kast</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Aantrekken</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Uittrekken</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>TERUG NAAR MENU</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>terug naar menu</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>PRINT JE POPPEN</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>PRINTEN</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Klik op de kleren om de poppen aan te kleden. Dubbelklik om ze weer uit te kleden! Je kunt je poppen printen op papier of dun karton, om zonder computer mee te spelen. Kijk of de printer aangesloten is en aan staat, en druk op de printknop. Heb je de poppen op gewoon papier geprint? Plak ze dan op dun karton, knip ze uit en zet ze op hun standaard. Je kunt ze ook printen en beplakken met doorzichtig plakplastic. Print daarna de kleren op plakpapier zonder lijm en kleed je poppen zo aan. Dan hoef je de lipjes rond de kleren niet uit te knippen!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Er zijn heel veel kleren om uit te knippen. De lipjes vouw je om de schouders, het middel en de enkels van de poppen. Je hoeft de kleren niet op karton te plakken, knip ze gewoon uit. Veel plezier!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>JONGENSPOPPEN</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>MEISJESPOPPEN</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>PRINT
JONGENS-
KLEREN</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>PRINT
MEISJES-
KLEREN</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>PRINT
ALLE
POPPEN</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>PRINT
NOG MEER
KLEREN</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>DOEI!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>knip hier in</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Geen printer gevonden. Kijk of de printer aangesloten is en aan staat, en probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>De vier poppen op hun voetjes, om te printen en uit te knippen</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Jongenskleren met vouwlipjes, om te printen en uit te knippen</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Meisjeskleren met vouwlipjes, om te printen en uit te knippen</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Nog meer kleren voor jongens en meisjes met vouwlipjes, om te printen en uit te knippen</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Poppen aankleden</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>BRUINE JONGEN</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>ROZE JONGEN</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>BRUIN MEISJE</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>ROZE MEISJE</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>alle poppen printen</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>jongenskleren om te printen</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>meisjeskleren om te printen</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>nog meer kleren om te printen</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Wat je met je poppen kunt doen</translation>
    </message>
</context>
</TS>
