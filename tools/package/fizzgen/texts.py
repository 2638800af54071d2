# -*- coding: utf-8 -*-
"""The text table, common/texts.xml: every text the game shows, in six languages.

"#" marks a forced line break. French puts a no-break space before ? ! : as its
typography wants, so those marks never start a line.
"""

from xml.sax.saxutils import quoteattr

LANGS = ("eng", "ita", "ger", "fra", "spa", "por")

# The eight places, named as the level sources name them.
AREAS = [
    ("Sunny Meadow", "Prato Soleggiato", "Sonnenwiese", "Prairie Ensoleillée", "Prado Soleado", "Prado Soalheiro"),
    ("Misty Woods", "Bosco Nebbioso", "Nebelwald", "Bois Brumeux", "Bosque Brumoso", "Bosque Enevoado"),
    ("Sandy Shore", "Riva Sabbiosa", "Sandstrand", "Rivage Sablonneux", "Costa Arenosa", "Praia Arenosa"),
    ("Crystal Caves", "Grotte di Cristallo", "Kristallhöhlen", "Grottes de Cristal", "Cuevas de Cristal",
     "Grutas de Cristal"),
    ("Windy Peaks", "Picchi del Vento", "Windgipfel", "Pics Venteux", "Picos Ventosos", "Picos Ventosos"),
    ("Lantern Town", "Città delle Lanterne", "Laternenstadt", "Ville des Lanternes", "Pueblo de los Faroles",
     "Vila das Lanternas"),
    ("Starlit Lake", "Lago delle Stelle", "Sternensee", "Lac Étoilé", "Lago Estrellado", "Lago Estrelado"),
    ("Cloud Castle", "Castello delle Nuvole", "Wolkenschloss", "Château des Nuages", "Castillo de las Nubes",
     "Castelo das Nuvens"),
]

# Worded so that no adjective has to agree with the place's gender or number.
_CLEARED = ("%s cleared", "%s: fatto!", "%s geschafft", "%s, c'est fait !", "%s: ¡conseguido!", "%s: feito!")

TEXTS = {
    1000: (
        "Every spring, Zivaz and Rurir fill their wooden crates with the fizziest balls in the land. "
        "Popped at the Festival of Lights, they light up the whole sky!",
        "Ogni primavera Zivaz e Rurir riempiono le loro casse di legno con le palline più frizzanti del paese. "
        "Fatte scoppiare alla Festa delle Luci, illuminano tutto il cielo!",
        "Jeden Frühling füllen Zivaz und Rurir ihre Holzkisten mit den sprudeligsten Kugeln des Landes. "
        "Beim Lichterfest lässt man sie platzen, und der ganze Himmel leuchtet!",
        "Chaque printemps, Zivaz et Rurir remplissent leurs caisses en bois des billes les plus pétillantes du pays. "
        "Éclatées à la Fête des Lumières, elles illuminent tout le ciel !",
        "Cada primavera, Zivaz y Rurir llenan sus cajas de madera con las bolas más burbujeantes del país. "
        "¡Al estallar en la Fiesta de las Luces, iluminan todo el cielo!",
        "Todas as primaveras, o Zivaz e o Rurir enchem as suas caixas de madeira com as bolas mais efervescentes "
        "do país. Rebentadas na Festa das Luzes, iluminam o céu inteiro!",
    ),
    1001: (
        "But last night a gang of cheeky mice stole the crates, hid them in eight faraway places "
        "and jumbled up all the balls inside!",
        "Ma la notte scorsa una banda di topolini dispettosi ha rubato le casse, le ha nascoste in otto luoghi "
        "lontani e ha mescolato tutte le palline!",
        "Doch letzte Nacht hat eine Bande frecher Mäuse die Kisten gestohlen, an acht fernen Orten versteckt "
        "und alle Kugeln durcheinandergebracht!",
        "Mais la nuit dernière, une bande de souris espiègles a volé les caisses, les a cachées dans huit endroits "
        "lointains et a mélangé toutes les billes !",
        "¡Pero anoche una pandilla de ratones traviesos robó las cajas, las escondió en ocho lugares lejanos "
        "y revolvió todas las bolas!",
        "Mas ontem à noite um bando de ratinhos travessos roubou as caixas, escondeu-as em oito lugares distantes "
        "e baralhou todas as bolas!",
    ),
    1002: (
        "Old Radede has warmed up his balloon to fly you there. Pop the balls in every crate before "
        "the clock runs out and save the festival!",
        "Il vecchio Radede ha scaldato la sua mongolfiera per portarti laggiù. Fai scoppiare le palline di ogni "
        "cassa prima che scada il tempo e salva la festa!",
        "Der alte Radede hat seinen Ballon angeheizt und fliegt dich hin. Lass die Kugeln jeder Kiste platzen, "
        "bevor die Zeit abläuft, und rette das Fest!",
        "Le vieux Radede a chauffé sa montgolfière pour t'y emmener. Fais éclater les billes de chaque caisse "
        "avant la fin du temps et sauve la fête !",
        "El viejo Radede ha calentado su globo para llevarte allí. ¡Haz estallar las bolas de cada caja antes "
        "de que se acabe el tiempo y salva la fiesta!",
        "O velho Radede aqueceu o seu balão para te levar até lá. Rebenta as bolas de cada caixa antes que o "
        "tempo acabe e salva a festa!",
    ),
    2000: (
        "Here we are! Tap a place to see its stars, then tap it again to open its twelve crates. "
        "The more stars you win, the higher we can fly!",
        "Eccoci qua! Tocca un luogo per vedere le sue stelle, poi toccalo di nuovo per aprire le sue dodici "
        "casse. Più stelle vinci, più in alto possiamo volare!",
        "Da sind wir! Tippe auf einen Ort, um seine Sterne zu sehen, und tippe noch einmal, um seine zwölf "
        "Kisten zu öffnen. Je mehr Sterne, desto höher fliegen wir!",
        "Nous y voilà ! Touche un lieu pour voir ses étoiles, puis touche-le encore pour ouvrir ses douze "
        "caisses. Plus tu gagnes d'étoiles, plus nous volons haut !",
        "¡Ya hemos llegado! Toca un lugar para ver sus estrellas y vuelve a tocarlo para abrir sus doce cajas. "
        "¡Cuantas más estrellas ganes, más alto volaremos!",
        "Cá estamos! Toca num lugar para veres as suas estrelas e toca outra vez para abrires as suas doze "
        "caixas. Quanto mais estrelas ganhares, mais alto voamos!",
    ),
    2001: (
        "Puff, puff! With all those stars my balloon can climb higher. A new place is open: "
        "let's go and rescue its crates!",
        "Puff, puff! Con tutte queste stelle la mia mongolfiera può salire più in alto. Si è aperto un nuovo "
        "luogo: andiamo a salvare le sue casse!",
        "Puff, puff! Mit all den Sternen kann mein Ballon höher steigen. Ein neuer Ort ist offen: "
        "Retten wir seine Kisten!",
        "Pouf, pouf ! Avec toutes ces étoiles, ma montgolfière peut monter plus haut. Un nouveau lieu est "
        "ouvert : allons sauver ses caisses !",
        "¡Puf, puf! Con tantas estrellas mi globo puede subir más alto. Se ha abierto un lugar nuevo: "
        "¡vamos a rescatar sus cajas!",
        "Puf, puf! Com tantas estrelas o meu balão pode subir mais alto. Abriu-se um novo lugar: "
        "vamos salvar as suas caixas!",
    ),
    3000: (
        "Oh no, the balls got away! Don't give up: Radede is keeping the balloon warm. Shall we try again?",
        "Oh no, le palline sono scappate! Non arrenderti: Radede tiene calda la mongolfiera. Riproviamo?",
        "Oh nein, die Kugeln sind entwischt! Gib nicht auf: Radede hält den Ballon warm. "
        "Versuchen wir es noch einmal?",
        "Oh non, les billes se sont échappées ! Ne baisse pas les bras : Radede garde la montgolfière au chaud. "
        "On réessaie ?",
        "¡Oh, no, las bolas se han escapado! No te rindas: Radede mantiene el globo caliente. "
        "¿Lo intentamos otra vez?",
        "Oh não, as bolas fugiram! Não desistas: o Radede mantém o balão quente. Tentamos outra vez?",
    ),
    4000: (
        "Touch the ball in the middle circle and flick it the way you want it to go: it flies off, bounces off "
        "the walls and sticks to the first ball it touches.",
        "Tocca la pallina nel cerchio centrale e lanciala con un colpo di dito dove vuoi: vola via, rimbalza "
        "sui muri e si attacca alla prima pallina che tocca.",
        "Berühre die Kugel im mittleren Kreis und schnipse sie in die gewünschte Richtung: Sie fliegt los, "
        "prallt von den Wänden ab und bleibt an der ersten Kugel haften, die sie trifft.",
        "Touche la bille dans le cercle central et lance-la d'un geste dans la direction voulue : elle s'envole, "
        "rebondit sur les murs et se colle à la première bille qu'elle touche.",
        "Toca la bola del círculo central y lánzala con el dedo hacia donde quieras: sale volando, rebota en las "
        "paredes y se pega a la primera bola que toca.",
        "Toca na bola do círculo central e lança-a com o dedo na direção que quiseres: ela voa, ressalta nas "
        "paredes e cola-se à primeira bola em que tocar.",
    ),
    4001: (
        "Three or more touching balls of one colour burst. Balls left hanging without a wall fall with them "
        "for extra points. Never let a ball stop close to the hole in the middle!",
        "Tre o più palline vicine dello stesso colore scoppiano. Quelle rimaste appese senza un muro cadono con "
        "loro e danno punti extra. Non far fermare una pallina vicino al buco centrale!",
        "Drei oder mehr gleichfarbige Kugeln, die sich berühren, platzen. Kugeln ohne Halt an einer Wand fallen "
        "mit und bringen Extrapunkte. Lass nie eine Kugel nah am Loch in der Mitte liegen!",
        "Trois billes ou plus de la même couleur qui se touchent éclatent. Celles qui ne tiennent plus à un mur "
        "tombent avec elles : points en plus ! Ne laisse jamais une bille s'arrêter près du trou central !",
        "Tres o más bolas del mismo color que se tocan explotan. Las que quedan colgando sin pared caen con ellas "
        "y dan puntos extra. ¡Nunca dejes que una bola se pare cerca del agujero central!",
        "Três ou mais bolas da mesma cor que se tocam rebentam. As que ficam penduradas sem parede caem com elas "
        "e dão pontos extra. Nunca deixes uma bola parar perto do buraco central!",
    ),
    4002: (
        "Balls with a picture are bonuses: the skull blasts its neighbours, the drop fills the hole with water, "
        "the heart adds time... Be quick: the sooner a crate is empty, the more stars you win!",
        "Le palline con un disegno sono bonus: il teschio fa esplodere le vicine, la goccia riempie d'acqua il "
        "buco, il cuore dà tempo... Sii veloce: prima svuoti la cassa, più stelle vinci!",
        "Kugeln mit Bild sind Boni: Der Totenkopf sprengt die Nachbarn, der Tropfen füllt das Loch mit Wasser, "
        "das Herz schenkt Zeit... Sei schnell: Je früher die Kiste leer ist, desto mehr Sterne!",
        "Les billes illustrées sont des bonus : le crâne fait sauter ses voisines, la goutte remplit le trou "
        "d'eau, le cœur donne du temps... Sois rapide : plus la caisse se vide vite, plus tu gagnes d'étoiles !",
        "Las bolas con dibujo son bonus: la calavera hace estallar a sus vecinas, la gota llena de agua el "
        "agujero, el corazón da tiempo... ¡Date prisa: cuanto antes vacíes la caja, más estrellas!",
        "As bolas com desenho são bónus: a caveira rebenta as vizinhas, a gota enche o buraco de água, o "
        "coração dá tempo... Sê rápido: quanto antes esvaziares a caixa, mais estrelas!",
    ),
    5000: (
        "Zivaz and Rurir dance until dawn, and Radede gives balloon rides to the whole village, mice included!",
        "Zivaz e Rurir ballano fino all'alba, e Radede porta tutto il villaggio a fare un giro in mongolfiera, "
        "topolini compresi!",
        "Zivaz und Rurir tanzen bis zum Morgengrauen, und Radede lädt das ganze Dorf zu Ballonfahrten ein, "
        "die Mäuse inklusive!",
        "Zivaz et Rurir dansent jusqu'à l'aube, et Radede offre des tours en montgolfière à tout le village, "
        "souris comprises !",
        "Zivaz y Rurir bailan hasta el amanecer, y Radede da paseos en globo a todo el pueblo, "
        "¡ratones incluidos!",
        "O Zivaz e o Rurir dançam até de madrugada, e o Radede leva a aldeia inteira a passear de balão, "
        "ratinhos incluídos!",
    ),
    5001: (
        "Thank you for playing Fizzle Crate! The mice have promised to behave... at least until next spring.",
        "Grazie per aver giocato a Fizzle Crate! I topolini hanno promesso di fare i bravi... almeno fino alla "
        "prossima primavera.",
        "Danke, dass du Fizzle Crate gespielt hast! Die Mäuse haben versprochen, brav zu sein... zumindest bis "
        "zum nächsten Frühling.",
        "Merci d'avoir joué à Fizzle Crate ! Les souris ont promis d'être sages... au moins jusqu'au printemps "
        "prochain.",
        "¡Gracias por jugar a Fizzle Crate! Los ratones han prometido portarse bien... al menos hasta la próxima "
        "primavera.",
        "Obrigado por jogares Fizzle Crate! Os ratinhos prometeram portar-se bem... pelo menos até à próxima "
        "primavera.",
    ),
    5002: (
        "You did it! Every crate is back, and tonight the sky above the festival sparkles with a thousand "
        "fizzy stars.",
        "Ce l'hai fatta! Tutte le casse sono tornate, e stanotte il cielo sopra la festa brilla di mille stelle "
        "frizzanti.",
        "Geschafft! Alle Kisten sind zurück, und heute Nacht funkelt der Himmel über dem Fest mit tausend "
        "sprudelnden Sternen.",
        "Tu as réussi ! Toutes les caisses sont revenues, et ce soir le ciel de la fête scintille de mille "
        "étoiles pétillantes.",
        "¡Lo conseguiste! Todas las cajas han vuelto, y esta noche el cielo de la fiesta brilla con mil "
        "estrellas burbujeantes.",
        "Conseguiste! Todas as caixas voltaram, e esta noite o céu da festa brilha com mil estrelas "
        "efervescentes.",
    ),
    6006: ("Three Stars!", "Tre stelle!", "Drei Sterne!", "Trois étoiles !", "¡Tres estrellas!", "Três estrelas!"),
    6007: ("Fifty Stars", "Cinquanta stelle", "Fünfzig Sterne", "Cinquante étoiles", "Cincuenta estrellas",
           "Cinquenta estrelas"),
    6008: ("First Pop!", "Il primo scoppio!", "Der erste Knall!", "Premier pop !", "¡Primer estallido!",
           "Primeiro estouro!"),
    6009: ("Full Crate", "Cassa piena", "Volle Kiste", "Caisse pleine", "Caja llena", "Caixa cheia"),
    7002: (
        "I'm popping fizzy balls in Fizzle Crate on my %s. Can you beat my score?",
        "Sto facendo scoppiare palline frizzanti in Fizzle Crate sul mio %s. Riesci a battermi?",
        "Ich lasse in Fizzle Crate auf meinem %s sprudelnde Kugeln platzen. Kannst du mich schlagen?",
        "Je fais éclater des billes pétillantes dans Fizzle Crate sur mon %s. Tu relèves le défi ?",
        "Estoy haciendo estallar bolas burbujeantes en Fizzle Crate con mi %s. ¿Me superas?",
        "Estou a rebentar bolas efervescentes no Fizzle Crate no meu %s. Consegues bater-me?",
    ),
    7003: (
        "Playing Fizzle Crate on my %s: level %d of area %d cleared! %d points in total and %d stars "
        "on this level.",
        "Gioco a Fizzle Crate sul mio %s: livello %d dell'area %d superato! %d punti in totale e %d stelle "
        "in questo livello.",
        "Fizzle Crate auf meinem %s: Level %d von Gebiet %d geschafft! Insgesamt %d Punkte und %d Sterne "
        "in diesem Level.",
        "Fizzle Crate sur mon %s : niveau %d de la zone %d réussi ! %d points au total et %d étoiles "
        "sur ce niveau.",
        "Fizzle Crate en mi %s: ¡nivel %d de la zona %d superado! %d puntos en total y %d estrellas "
        "en este nivel.",
        "Fizzle Crate no meu %s: nível %d da zona %d concluído! %d pontos no total e %d estrelas neste nível.",
    ),
    8000: (
        "Do you really want#to leave Fizzle Crate?",
        "Vuoi davvero uscire#da Fizzle Crate?",
        "Möchtest du Fizzle Crate#wirklich verlassen?",
        "Veux-tu vraiment#quitter Fizzle Crate ?",
        "¿De verdad quieres#salir de Fizzle Crate?",
        "Queres mesmo sair#do Fizzle Crate?",
    ),
    9000: ("Ready?", "Pronti?", "Bereit?", "Prêts ?", "¿Listos?", "Prontos?"),
    9001: ("Go!", "Via!", "Los!", "Partez !", "¡Ya!", "Já!"),
    9002: ("Level#complete!", "Livello#completato!", "Level#geschafft!", "Niveau#réussi !", "¡Nivel#superado!",
           "Nível#concluído!"),
    9003: ("Time's#up!", "Tempo#scaduto!", "Zeit#abgelaufen!", "Temps#écoulé !", "¡Se acabó#el tiempo!",
           "Acabou#o tempo!"),
    9004: ("Level could#not be loaded", "Livello#non caricato", "Level nicht#ladbar", "Niveau#illisible",
           "Nivel#no disponible", "Nível#indisponível"),
    10009: (
        "Do you enjoy Fizzle Crate?#Rate it in the store and help us make more levels!",
        "Ti piace Fizzle Crate?#Votalo nello store e aiutaci a creare nuovi livelli!",
        "Gefällt dir Fizzle Crate?#Bewerte es im Store und hilf uns, neue Level zu bauen!",
        "Tu aimes Fizzle Crate ?#Note-le dans la boutique et aide-nous à créer de nouveaux niveaux !",
        "¿Te gusta Fizzle Crate?#¡Valóralo en la tienda y ayúdanos a crear más niveles!",
        "Gostas do Fizzle Crate?#Avalia-o na loja e ajuda-nos a criar mais níveis!",
    ),
    10010: (
        "Your progress could not be saved",
        "Impossibile salvare i tuoi progressi",
        "Dein Fortschritt konnte nicht gespeichert werden",
        "Ta progression n'a pas pu être enregistrée",
        "No se pudo guardar tu progreso",
        "Não foi possível guardar o teu progresso",
    ),
}

for _i, _area in enumerate(range(2, 8)):
    TEXTS[6000 + _i] = tuple(fmt % name for fmt, name in zip(_CLEARED, AREAS[_area]))

# printf conversions of the format texts, in order.
FORMATS = {7002: ("%s",), 7003: ("%s", "%d", "%d", "%d", "%d")}

NBSP = "\u00a0"


def localized(text_id, lang):
    text = TEXTS[text_id][LANGS.index(lang)]
    if lang == "fra":
        for mark in ("?", "!", ":", ";"):
            text = text.replace(" " + mark, NBSP + mark)
    return text


def all_texts():
    """[(id, lang, text as shown)] with "#" turned into line feeds."""
    return [(i, lang, localized(i, lang).replace("#", "\n")) for i in sorted(TEXTS) for lang in LANGS]


def charset():
    """Every character any text shows, plus printable ASCII and the letters of the six languages."""
    chars = set(chr(c) for c in range(32, 127))
    chars |= set("ÀÁÂÃÄÇÈÉÊËÌÍÎÏÑÒÓÔÕÖÙÚÛÜÝàáâãäçèéêëìíîïñòóôõöùúûüýÿßŒœÆæ¡¿«»°ºª€" + NBSP)
    for _, _, text in all_texts():
        chars |= set(text.replace("\n", ""))
    return sorted(chars)


def xml():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<texts>"]
    for i in sorted(TEXTS):
        lines.append('  <id value="%d">' % i)
        for lang in LANGS:
            lines.append("    <%s text=%s/>" % (lang, quoteattr(localized(i, lang))))
        lines.append("  </id>")
    lines += ["</texts>", ""]
    return "\n".join(lines).encode("utf-8")
