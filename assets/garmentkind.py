"""What kind of garment a picture shows, from its name: what it covers on the doll."""

TOPS = ("tshirt", "shirt", "jumper", "jacket", "top", "vest", "dress", "robe", "polo", "neck")
LEGS = ("trousers", "jeans", "shorts", "skirt", "jodhpurs", "bottom")
FEET = ("socks", "shoes", "trainers", "boots", "skates", "flippers")
HEADS = ("hat", "helmet", "cap", "glasses", "goggles")


def garment_kind(name):
    for kind, words in (("legs", LEGS), ("feet", FEET), ("tops", TOPS), ("heads", HEADS)):
        if any(word in name for word in words):
            return kind
    return "toy"
