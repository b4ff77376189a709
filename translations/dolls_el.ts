<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el" sourcelanguage="en">
<context>
    <name>Accessibility</name>
    <message>
        <source>Brown boy</source>
        <translation>Αγόρι με σκούρο δέρμα</translation>
    </message>
    <message>
        <source>Pink boy</source>
        <translation>Αγόρι με ανοιχτό δέρμα</translation>
    </message>
    <message>
        <source>Brown girl</source>
        <translation>Κορίτσι με σκούρο δέρμα</translation>
    </message>
    <message>
        <source>Pink girl</source>
        <translation>Κορίτσι με ανοιχτό δέρμα</translation>
    </message>
    <message>
        <source>Print a page of boys&apos; clothes</source>
        <translation>Τύπωσε μια σελίδα με ρούχα για αγόρια</translation>
    </message>
    <message>
        <source>Print a page of girls&apos; clothes</source>
        <translation>Τύπωσε μια σελίδα με ρούχα για κορίτσια</translation>
    </message>
    <message>
        <source>Print all the dolls</source>
        <translation>Τύπωσε όλες τις κούκλες</translation>
    </message>
    <message>
        <source>Print some more clothes</source>
        <translation>Τύπωσε κι άλλα ρούχα</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Goodbye</source>
        <translation>Αντίο</translation>
    </message>
    <message>
        <source>Puts it on the doll</source>
        <translation>Μπαίνει πάνω στην κούκλα</translation>
    </message>
    <message>
        <source>Takes it off, back to the wardrobe</source>
        <translation>Βγαίνει από την κούκλα και πάει πίσω στην ντουλάπα</translation>
    </message>
    <message>
        <source>in the wardrobe</source>
        <translation>στην ντουλάπα</translation>
    </message>
    <message>
        <source>Put on</source>
        <translation>Φόρεσε</translation>
    </message>
    <message>
        <source>Take off</source>
        <translation>Βγάλε</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, wearing %2</source>
        <translation>%1, φοράει: %2</translation>
    </message>
    <message>
        <source>on the doll</source>
        <translation>πάνω στην κούκλα</translation>
    </message>
    <message>
        <source>wearing only his briefs</source>
        <translation>μόνο με το σλιπάκι του</translation>
    </message>
    <message>
        <source>wearing only her knickers</source>
        <translation>μόνο με το βρακάκι της</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>BACK TO MENU</source>
        <translation>ΣΤΟ ΜΕΝΟΥ</translation>
    </message>
    <message>
        <source>back to menu</source>
        <translation>στο μενού</translation>
    </message>
    <message>
        <source>PRINT YOUR DOLLS</source>
        <translation>ΤΥΠΩΣΕ ΤΙΣ ΚΟΥΚΛΕΣ</translation>
    </message>
    <message>
        <source>PRINT </source>
        <translation>ΤΥΠΩΣΕ</translation>
    </message>
</context>
<context>
    <name>Garments</name>
    <message>
        <source>black zip-neck fleece jacket</source>
        <translation>μαύρη ζακέτα φλις με φερμουάρ</translation>
    </message>
    <message>
        <source>navy blue zip-neck fleece jacket</source>
        <translation>μπλε μαρίν ζακέτα φλις με φερμουάρ</translation>
    </message>
    <message>
        <source>dark red oval ball</source>
        <translation>βαθυκόκκινη μπάλα του ράγκμπι</translation>
    </message>
    <message>
        <source>red American-football helmet with a white face guard</source>
        <translation>κόκκινο κράνος του αμερικάνικου ποδοσφαίρου με άσπρη μάσκα προσώπου</translation>
    </message>
    <message>
        <source>pair of yellow swimming flippers</source>
        <translation>κίτρινα βατραχοπέδιλα</translation>
    </message>
    <message>
        <source>red knee-length sports trousers</source>
        <translation>κόκκινο αθλητικό παντελόνι ως το γόνατο</translation>
    </message>
    <message>
        <source>yellow T-shirt with red trim</source>
        <translation>κίτρινο μπλουζάκι με κόκκινο ρέλι</translation>
    </message>
    <message>
        <source>red ball</source>
        <translation>κόκκινη μπάλα</translation>
    </message>
    <message>
        <source>pair of white trainers</source>
        <translation>άσπρα αθλητικά</translation>
    </message>
    <message>
        <source>tennis racket with a dark green frame</source>
        <translation>ρακέτα του τένις με σκουροπράσινο σκελετό</translation>
    </message>
    <message>
        <source>yellow tennis ball</source>
        <translation>κίτρινο μπαλάκι του τένις</translation>
    </message>
    <message>
        <source>swimming goggles with green lenses</source>
        <translation>γυαλιά κολύμβησης με πράσινους φακούς</translation>
    </message>
    <message>
        <source>plain blue jumper</source>
        <translation>απλό μπλε πουλόβερ</translation>
    </message>
    <message>
        <source>blue jumper with a red zigzag band</source>
        <translation>μπλε πουλόβερ με κόκκινη ζιγκ-ζαγκ ρίγα</translation>
    </message>
    <message>
        <source>turquoise pyjama jacket with buttons and a breast pocket</source>
        <translation>τιρκουάζ μπλούζα πιτζάμας με κουμπιά και τσεπάκι στο στήθος</translation>
    </message>
    <message>
        <source>blue zip-up tracksuit top</source>
        <translation>μπλε ζακέτα φόρμας με φερμουάρ</translation>
    </message>
    <message>
        <source>dark riding hat with a chin strap</source>
        <translation>σκούρο κράνος ιππασίας με λουράκι στο πηγούνι</translation>
    </message>
    <message>
        <source>orange-red cycle helmet with a chin strap</source>
        <translation>πορτοκαλοκόκκινο κράνος ποδηλάτου με λουράκι στο πηγούνι</translation>
    </message>
    <message>
        <source>pair of blue inline skates</source>
        <translation>μπλε πατίνια</translation>
    </message>
    <message>
        <source>light blue zip-up top with a collar</source>
        <translation>γαλάζια ζακέτα με φερμουάρ και γιακά</translation>
    </message>
    <message>
        <source>blue tracksuit trousers</source>
        <translation>μπλε παντελόνι φόρμας</translation>
    </message>
    <message>
        <source>pair of dark green rubber boots</source>
        <translation>σκουροπράσινες γαλότσες</translation>
    </message>
    <message>
        <source>beige jodhpurs</source>
        <translation>μπεζ παντελόνι ιππασίας</translation>
    </message>
    <message>
        <source>yellow polo-neck jumper</source>
        <translation>κίτρινο πουλόβερ ζιβάγκο</translation>
    </message>
    <message>
        <source>turquoise pyjama trousers</source>
        <translation>τιρκουάζ παντελόνι πιτζάμας</translation>
    </message>
    <message>
        <source>dark blue jeans</source>
        <translation>σκούρο μπλε τζιν παντελόνι</translation>
    </message>
    <message>
        <source>camouflage trousers</source>
        <translation>παντελόνι παραλλαγής</translation>
    </message>
    <message>
        <source>pair of brick-red lace-up trainers</source>
        <translation>κεραμιδί αθλητικά με κορδόνια</translation>
    </message>
    <message>
        <source>white shorts</source>
        <translation>άσπρο σορτσάκι</translation>
    </message>
    <message>
        <source>pair of black football boots with yellow stripes</source>
        <translation>μαύρα ποδοσφαιρικά παπούτσια με κίτρινες ρίγες</translation>
    </message>
    <message>
        <source>pair of brown lace-up shoes</source>
        <translation>καφέ παπούτσια με κορδόνια</translation>
    </message>
    <message>
        <source>pair of blue trainers with a yellow star</source>
        <translation>μπλε αθλητικά με κίτρινο αστέρι</translation>
    </message>
    <message>
        <source>pair of yellow knee socks</source>
        <translation>κίτρινες κάλτσες ως το γόνατο</translation>
    </message>
    <message>
        <source>purple shorts</source>
        <translation>μωβ σορτσάκι</translation>
    </message>
    <message>
        <source>dark green shorts</source>
        <translation>σκουροπράσινο σορτσάκι</translation>
    </message>
    <message>
        <source>orange long-sleeved shirt with a collar</source>
        <translation>πορτοκαλί μακρυμάνικο πουκάμισο με γιακά</translation>
    </message>
    <message>
        <source>white short-sleeved shirt with a collar</source>
        <translation>άσπρο κοντομάνικο πουκάμισο με γιακά</translation>
    </message>
    <message>
        <source>red T-shirt with a target print</source>
        <translation>κόκκινο μπλουζάκι με στόχο</translation>
    </message>
    <message>
        <source>red T-shirt</source>
        <translation>κόκκινο μπλουζάκι</translation>
    </message>
    <message>
        <source>green T-shirt</source>
        <translation>πράσινο μπλουζάκι</translation>
    </message>
    <message>
        <source>yellow V-neck T-shirt</source>
        <translation>κίτρινο μπλουζάκι με λαιμόκοψη σε σχήμα V</translation>
    </message>
    <message>
        <source>pair of cream ankle socks with a green stripe</source>
        <translation>κρεμ κοντές κάλτσες με πράσινη ρίγα</translation>
    </message>
    <message>
        <source>pair of white ankle socks with an orange stripe</source>
        <translation>άσπρες κοντές κάλτσες με πορτοκαλί ρίγα</translation>
    </message>
    <message>
        <source>pair of orange-red knee socks</source>
        <translation>πορτοκαλοκόκκινες κάλτσες ως το γόνατο</translation>
    </message>
    <message>
        <source>pair of pale blue ankle socks</source>
        <translation>ανοιχτογάλαζες κοντές κάλτσες</translation>
    </message>
    <message>
        <source>orange skateboard</source>
        <translation>πορτοκαλί σκέιτμπορντ</translation>
    </message>
    <message>
        <source>pair of blue ankle socks</source>
        <translation>μπλε κοντές κάλτσες</translation>
    </message>
    <message>
        <source>long black open robe with a small four-colour shield badge</source>
        <translation>μακρύς μαύρος ανοιχτός μανδύας με μικρό τετράχρωμο έμβλημα σε σχήμα ασπίδας</translation>
    </message>
    <message>
        <source>glasses with circular red rims</source>
        <translation>γυαλιά με στρογγυλό κόκκινο σκελετό</translation>
    </message>
    <message>
        <source>black pointed hat</source>
        <translation>μαύρο μυτερό καπέλο</translation>
    </message>
    <message>
        <source>white short-sleeved dress with an orange collar</source>
        <translation>άσπρο κοντομάνικο φόρεμα με πορτοκαλί γιακά</translation>
    </message>
    <message>
        <source>bright blue short-sleeved dress with a collar</source>
        <translation>έντονο μπλε κοντομάνικο φόρεμα με γιακά</translation>
    </message>
    <message>
        <source>dark green short-sleeved dress with a collar and a small badge</source>
        <translation>σκουροπράσινο κοντομάνικο φόρεμα με γιακά και μικρό σήμα</translation>
    </message>
    <message>
        <source>teal jeans with a black belt</source>
        <translation>πετρόλ τζιν παντελόνι με μαύρη ζώνη</translation>
    </message>
    <message>
        <source>grey trousers with a dark belt</source>
        <translation>γκρι παντελόνι με σκούρα ζώνη</translation>
    </message>
    <message>
        <source>grey pleated skirt with a dark belt</source>
        <translation>γκρι πλισέ φούστα με σκούρα ζώνη</translation>
    </message>
    <message>
        <source>white long-sleeved shirt with a red and yellow striped tie</source>
        <translation>άσπρο μακρυμάνικο πουκάμισο με κόκκινη και κίτρινη ριγέ γραβάτα</translation>
    </message>
    <message>
        <source>pair of white knee socks</source>
        <translation>άσπρες κάλτσες ως το γόνατο</translation>
    </message>
    <message>
        <source>cerise T-shirt with a cream cat face</source>
        <translation>κερασί μπλουζάκι με κρεμ προσωπάκι γάτας</translation>
    </message>
    <message>
        <source>pale pink sleeveless top</source>
        <translation>απαλό ροζ αμάνικο τοπάκι</translation>
    </message>
    <message>
        <source>magenta swimsuit bottom</source>
        <translation>φούξια κάτω μέρος μαγιό</translation>
    </message>
    <message>
        <source>magenta swimsuit top with a blue whale</source>
        <translation>φούξια πάνω μέρος μαγιό με μπλε φάλαινα</translation>
    </message>
    <message>
        <source>glasses with circular light blue rims</source>
        <translation>γυαλιά με στρογγυλό γαλάζιο σκελετό</translation>
    </message>
    <message>
        <source>pair of black sports shoes</source>
        <translation>μαύρα αθλητικά παπούτσια</translation>
    </message>
    <message>
        <source>baseball bat, cream with a dark handle, lying diagonally</source>
        <translation>ρόπαλο του μπέιζμπολ, κρεμ με σκούρα λαβή, ξαπλωμένο λοξά</translation>
    </message>
    <message>
        <source>green pinstriped trousers with a black belt</source>
        <translation>πράσινο παντελόνι με λεπτές ρίγες και μαύρη ζώνη</translation>
    </message>
    <message>
        <source>green pinstriped V-neck shirt</source>
        <translation>πράσινη φανέλα με λεπτές ρίγες και λαιμόκοψη σε σχήμα V</translation>
    </message>
    <message>
        <source>green cap</source>
        <translation>πράσινο καπελάκι τζόκεϊ</translation>
    </message>
    <message>
        <source>small light grey baseball</source>
        <translation>μικρό ανοιχτό γκρι μπαλάκι του μπέιζμπολ</translation>
    </message>
    <message>
        <source>dark brown baseball glove</source>
        <translation>σκούρο καφέ γάντι του μπέιζμπολ</translation>
    </message>
    <message>
        <source>white trousers with blue and navy camouflage patches</source>
        <translation>άσπρο παντελόνι με μπλε και μπλε μαρίν κηλίδες παραλλαγής</translation>
    </message>
    <message>
        <source>pair of black knee socks</source>
        <translation>μαύρες κάλτσες ως το γόνατο</translation>
    </message>
    <message>
        <source>white cowboy hat with a dark band</source>
        <translation>άσπρο καουμπόικο καπέλο με σκούρα κορδέλα</translation>
    </message>
    <message>
        <source>light blue denim shorts with a belt</source>
        <translation>γαλάζιο τζιν σορτσάκι με ζώνη</translation>
    </message>
    <message>
        <source>orange-red long-sleeved western shirt with a bright green yoke and cuffs</source>
        <translation>πορτοκαλοκόκκινο μακρυμάνικο καουμπόικο πουκάμισο με ώμους και μανσέτες σε έντονο πράσινο</translation>
    </message>
    <message>
        <source>orange short-sleeved dress with a green collar</source>
        <translation>πορτοκαλί κοντομάνικο φόρεμα με πράσινο γιακά</translation>
    </message>
    <message>
        <source>golden yellow T-shirt with a black cat face</source>
        <translation>χρυσοκίτρινο μπλουζάκι με μαύρο προσωπάκι γάτας</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>To dress the dolls, click on their clothes ,to undress them , double click!      You can print out your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is connected and turned on! Press the print button. Once your dolls are printed, if you have printed them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do it that way! </source>
        <translation>Για να ντύσεις τις κούκλες, κάνε κλικ στα ρούχα. Για να τις γδύσεις, κάνε διπλό κλικ! Μπορείς να τυπώσεις τις κούκλες σου σε χαρτί ή σε λεπτό χαρτόνι και να παίζεις μαζί τους μακριά από τον υπολογιστή. Έλεγξε ότι ο εκτυπωτής είναι συνδεδεμένος και ανοιχτός! Πάτησε το κουμπί για τύπωμα. Αν οι κούκλες τυπώθηκαν σε απλό χαρτί, κόλλησέ τες σε λεπτό χαρτόνι, κόψε τες και στήσε τες στις βάσεις τους. Μπορείς επίσης να τις τυπώσεις και να τις σκεπάσεις με διάφανο αυτοκόλλητο πλαστικό. Μετά τύπωσε τα ρούχα σε αυτοκόλλητο χαρτί που ξεκολλάει και ξανακολλάει, και ντύσε έτσι τις κούκλες σου. Τότε δεν χρειάζεται να κόψεις τα γλωσσάκια γύρω από τα ρούχα!</translation>
    </message>
    <message>
        <source>There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and ankles. You do not need to put the clothes on card, just cut them out.  Have fun!</source>
        <translation>Υπάρχουν πολλά ρούχα για να κόψεις. Τα γλωσσάκια διπλώνουν γύρω από τους ώμους, τη μέση και τους αστραγάλους της κούκλας. Δεν χρειάζεται να κολλήσεις τα ρούχα σε χαρτόνι, απλώς κόψε τα. Καλή διασκέδαση!</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>BOY DOLLS</source>
        <translation>ΑΓΟΡΙΑ</translation>
    </message>
    <message>
        <source>GIRL DOLLS</source>
        <translation>ΚΟΡΙΤΣΙΑ</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF BOYS
CLOTHES</source>
        <translation>ΤΥΠΩΣΕ
ΡΟΥΧΑ ΓΙΑ
ΑΓΟΡΙΑ</translation>
    </message>
    <message>
        <source>PRINT A PAGE
OF GIRLS
CLOTHES</source>
        <translation>ΤΥΠΩΣΕ
ΡΟΥΧΑ ΓΙΑ
ΚΟΡΙΤΣΙΑ</translation>
    </message>
    <message>
        <source>PRINT ALL
THE
DOLLS</source>
        <translation>ΤΥΠΩΣΕ
ΟΛΕΣ ΤΙΣ
ΚΟΥΚΛΕΣ</translation>
    </message>
    <message>
        <source>PRINT
SOME MORE
CLOTHES</source>
        <translation>ΤΥΠΩΣΕ
ΚΙ ΑΛΛΑ
ΡΟΥΧΑ</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>ΒΟΗΘΕΙΑ</translation>
    </message>
    <message>
        <source>GOODBYE!</source>
        <translation>ΑΝΤΙΟ!</translation>
    </message>
    <message>
        <source>cut a slit</source>
        <translation>κάνε μια σχισμή</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>No printer present make sure printer is online and try again</source>
        <translation>Δεν βρέθηκε εκτυπωτής. Έλεγξε ότι ο εκτυπωτής είναι συνδεδεμένος και ανοιχτός και δοκίμασε ξανά.</translation>
    </message>
</context>
<context>
    <name>Sheets</name>
    <message>
        <source>The four dolls on their stands, to print and cut out</source>
        <translation>Οι τέσσερις κούκλες στις βάσεις τους, για τύπωμα και κόψιμο</translation>
    </message>
    <message>
        <source>Boys&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Ρούχα για αγόρια με γλωσσάκια, για τύπωμα και κόψιμο</translation>
    </message>
    <message>
        <source>Girls&apos; clothes with fold tabs, to print and cut out</source>
        <translation>Ρούχα για κορίτσια με γλωσσάκια, για τύπωμα και κόψιμο</translation>
    </message>
    <message>
        <source>More clothes for boys and girls with fold tabs, to print and cut out</source>
        <translation>Κι άλλα ρούχα για αγόρια και κορίτσια με γλωσσάκια, για τύπωμα και κόψιμο</translation>
    </message>
</context>
<context>
    <name>Windows</name>
    <message>
        <source>Dressing up dolls</source>
        <translation>Ντύσε τις κούκλες</translation>
    </message>
    <message>
        <source>BROWN BOY</source>
        <translation>ΑΓΟΡΙ ΜΕ ΣΚΟΥΡΟ ΔΕΡΜΑ</translation>
    </message>
    <message>
        <source>PINK BOY</source>
        <translation>ΑΓΟΡΙ ΜΕ ΑΝΟΙΧΤΟ ΔΕΡΜΑ</translation>
    </message>
    <message>
        <source>BROWN GIRL</source>
        <translation>ΚΟΡΙΤΣΙ ΜΕ ΣΚΟΥΡΟ ΔΕΡΜΑ</translation>
    </message>
    <message>
        <source>PINK GIRL</source>
        <translation>ΚΟΡΙΤΣΙ ΜΕ ΑΝΟΙΧΤΟ ΔΕΡΜΑ</translation>
    </message>
    <message>
        <source>print all the dolls</source>
        <translation>τύπωσε όλες τις κούκλες</translation>
    </message>
    <message>
        <source>boys clothes to print</source>
        <translation>τύπωσε ρούχα για αγόρια</translation>
    </message>
    <message>
        <source>girls clothes to print</source>
        <translation>τύπωσε ρούχα για κορίτσια</translation>
    </message>
    <message>
        <source>more clothes to print</source>
        <translation>τύπωσε κι άλλα ρούχα</translation>
    </message>
    <message>
        <source>What to do with your dolls</source>
        <translation>Τι να κάνεις με τις κούκλες σου</translation>
    </message>
</context>
</TS>
