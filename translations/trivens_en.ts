<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>AboutBox</name>
    <message>
        <source>О Программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Т Р И В Е Н Ы</source>
        <translation>T R I V E N S</translation>
    </message>
    <message>
        <source>Версия программы:
    v 1.0

Тривены - игра о живых клетках,
которые растут, мутируют и
сражаются за место под солнцем.

Сделано командой проекта
"Тривены". Вся графика и все
звуки нарисованы и собраны
программой самого проекта.

Пишите нам: мы читаем всё.</source>
        <translation>Program version:
    v 1.0

Trivens is a game of living
cells that grow, mutate and
fight for a place in the sun.

Made by the "Trivens" project
team. Every picture and sound
was drawn and put together by
the project's own program.

Write to us: we read it all.</translation>
    </message>
    <message>
        <source>Написать письмо &gt;&gt;&gt;</source>
        <translation>Write to us &gt;&gt;&gt;</translation>
    </message>
</context>
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Начать новую игру</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>Ввести имя своего тривена</source>
        <translation>Enter the name of your triven</translation>
    </message>
    <message>
        <source>Закрыть программу</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <source>Имя тривена</source>
        <translation>Name of the triven</translation>
    </message>
    <message>
        <source>Имя, с которым начнётся следующая игра</source>
        <translation>The name the next game starts with</translation>
    </message>
    <message>
        <source>Запомнить имя и закрыть окно</source>
        <translation>Keep the name and close the window</translation>
    </message>
    <message>
        <source>Название игры</source>
        <translation>Title of the game</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About the program</translation>
    </message>
    <message>
        <source>Версия программы и её создатели</source>
        <translation>Version of the program and its makers</translation>
    </message>
    <message>
        <source>Открыть сайт игры в обозревателе</source>
        <translation>Open the game's web site in the browser</translation>
    </message>
    <message>
        <source>Написать письмо создателям игры</source>
        <translation>Write a letter to the makers of the game</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Стрелки двигают рамку, Enter или пробел заражают клетку</source>
        <translation>The arrows move the frame, Enter or Space infects the cell</translation>
    </message>
    <message>
        <source>Бьётся, пока тривен жив</source>
        <translation>Beats while the triven is alive</translation>
    </message>
    <message>
        <source>Подсказка</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Новая подсказка</source>
        <translation>The newest hint</translation>
    </message>
    <message>
        <source>Прошлая подсказка</source>
        <translation>Previous hint</translation>
    </message>
    <message>
        <source>Подсказка перед новой</source>
        <translation>The hint before the newest</translation>
    </message>
    <message>
        <source>Закончить ход, клавиша H</source>
        <translation>End the turn, key H</translation>
    </message>
    <message>
        <source>Режим мутации, клавиша M; стрелки вверх и вниз выбирают характеристику, Enter покупает</source>
        <translation>Mutation mode, key M; the Up and Down arrows choose a trait, Enter buys it</translation>
    </message>
    <message>
        <source>Чьи характеристики показаны</source>
        <translation>Whose traits are shown</translation>
    </message>
    <message>
        <source>Запас аминокислот</source>
        <translation>Amino acids in store</translation>
    </message>
    <message>
        <source>Характеристика</source>
        <translation>Trait</translation>
    </message>
    <message>
        <source>Клавиши игры</source>
        <translation>Keys of the game</translation>
    </message>
    <message>
        <source>Клавиша</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Заголовок справки</source>
        <translation>Heading of the help</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Правила игры и её клавиши</source>
        <translation>Rules of the game and its keys</translation>
    </message>
    <message>
        <source>Закрыть справку, клавиша F1</source>
        <translation>Close the help, key F1</translation>
    </message>
    <message>
        <source>Создатели игры</source>
        <translation>Makers of the game</translation>
    </message>
    <message>
        <source>Меню игры</source>
        <translation>Game menu</translation>
    </message>
    <message>
        <source>Открывается клавишей Alt с подчёркнутой буквой</source>
        <translation>Opens with Alt and the underlined letter</translation>
    </message>
    <message>
        <source>Характеристика; в режиме мутации Enter или щелчок покупает уровень</source>
        <translation>Trait; in mutation mode Enter or a click buys a level</translation>
    </message>
    <message>
        <source>своя</source>
        <translation>own</translation>
    </message>
    <message>
        <source>не видна</source>
        <translation>hidden</translation>
    </message>
    <message>
        <source>свободная</source>
        <translation>free</translation>
    </message>
    <message>
        <source>враг %1</source>
        <translation>enemy %1</translation>
    </message>
    <message>
        <source>клетка %1, %2: %3</source>
        <translation>cell %1, %2: %3</translation>
    </message>
    <message>
        <source>Тривены</source>
        <translation>Trivens</translation>
    </message>
    <message>
        <source>Сердце справа</source>
        <translation>Heart on the right</translation>
    </message>
    <message>
        <source>Сердце слева</source>
        <translation>Heart on the left</translation>
    </message>
    <message>
        <source>в режиме мутации клетки не заражаются</source>
        <translation>no cell is infected in mutation mode</translation>
    </message>
    <message>
        <source>за этот ход одна клетка уже заражена</source>
        <translation>a cell has already been infected this turn</translation>
    </message>
    <message>
        <source>не дотянуться: рядом нет своей клетки</source>
        <translation>out of reach: no cell of yours beside it</translation>
    </message>
    <message>
        <source>агрессии не хватает на новую клетку, нужна мутация</source>
        <translation>not enough aggression for a new cell, a mutation is needed</translation>
    </message>
    <message>
        <source>Enter заражает клетку</source>
        <translation>Enter infects the cell</translation>
    </message>
    <message>
        <source>Enter начинает бой с %1</source>
        <translation>Enter starts a battle with %1</translation>
    </message>
    <message>
        <source>Заражена: %1</source>
        <translation>Infected: %1</translation>
    </message>
    <message>
        <source>Бой проигран: %1</source>
        <translation>Battle lost: %1</translation>
    </message>
    <message>
        <source>%1, уровень %2</source>
        <translation>%1, level %2</translation>
    </message>
    <message>
        <source>%1, выше не поднять</source>
        <translation>%1, cannot go higher</translation>
    </message>
    <message>
        <source>хватает</source>
        <translation>affordable</translation>
    </message>
    <message>
        <source>не хватает</source>
        <translation>not affordable</translation>
    </message>
    <message>
        <source>%1, цена %2 аминокислот, есть %3: %4</source>
        <translation>%1, price %2 amino acids, you have %3: %4</translation>
    </message>
    <message>
        <source>Режим мутации: стрелки выбирают, Enter покупает. %1</source>
        <translation>Mutation mode: the arrows choose, Enter buys. %1</translation>
    </message>
    <message>
        <source>Режим мутации отменён</source>
        <translation>Mutation mode cancelled</translation>
    </message>
    <message>
        <source>Куплено: %1, уровень %2, осталось %3 аминокислот</source>
        <translation>Bought: %1, level %2, %3 amino acids left</translation>
    </message>
    <message>
        <source>Не куплено: %1 выше не поднять</source>
        <translation>Not bought: %1 cannot go higher</translation>
    </message>
    <message>
        <source>Не куплено: %1 стоит %2 аминокислот, есть %3</source>
        <translation>Not bought: %1 costs %2 amino acids, you have %3</translation>
    </message>
</context>
<context>
    <name>BoardPanelForm</name>
    <message>
        <source>Пример шрифта</source>
        <translation>Font sample</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Игра - ТРИВЕНЫ (версия 1.0)</source>
        <translation>Game - TRIVENS (version 1.0)</translation>
    </message>
    <message>
        <source>Ход 1</source>
        <translation>Turn 1</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Звук</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Автоматически</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Быстрая битва</source>
        <translation>Quick battle</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>Мас&amp;штаб</source>
        <translation>S&amp;cale</translation>
    </message>
    <message>
        <source>&amp;Команды</source>
        <translation>&amp;Commands</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Загрузить</source>
        <translation>&amp;Load</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Меню	Delete</source>
        <translation>&amp;Menu	Delete</translation>
    </message>
    <message>
        <source>&amp;Выход	Esc</source>
        <translation>E&amp;xit	Esc</translation>
    </message>
    <message>
        <source>&amp;Мутировать +	M</source>
        <translation>&amp;Mutation +	M</translation>
    </message>
    <message>
        <source>&amp;Ход	H</source>
        <translation>&amp;Turn	H</translation>
    </message>
    <message>
        <source>&amp;Справка	F1</source>
        <translation>&amp;Help	F1</translation>
    </message>
    <message>
        <source>&amp;О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>&amp;Журнал</source>
        <translation>&amp;Journal</translation>
    </message>
    <message>
        <source>Сообщения в журна&amp;л</source>
        <translation>&amp;News in the journal</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Зна&amp;ки тривенов</source>
        <translation>Triven mar&amp;ks</translation>
    </message>
</context>
<context>
    <name>HelpPanelForm</name>
    <message>
        <source>СПРАВКА</source>
        <translation>HELP</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>******* НЕМНОГО ИСТОРИИ.
Ты - тривен, живой организм, которому
выпало родиться в очень враждебной
среде. Рядом с тобой живут и растут
другие тривены, такие же голодные,
как ты сам. Договориться с ними
нельзя: они не знают слова "дружба"
и понимают только силу.
Так что готовься - сражений
не избежать. Выживет сильнейший!
______________________________________
******* НАЧАЛО ИГРЫ.
Слева находится игровое поле. Сначала
на нем видна только твоя собственная
клетка, всё остальное скрыто.
Нажми "Ход" - твои сенсоры
включатся и покажут соседние
клетки. Чем выше уровень сенсоров,
тем дальше ты видишь.
Уровень агрессии растет сам собой,
а все остальные характеристики
ты развиваешь сам.
Старайся каждый ход захватывать
одну свободную клетку, насколько
позволяет уровень агрессии.
За один ход можно провести один
захват и одну мутацию.
Каждая клетка приносит за ход одну
аминокислоту, а аминокислотами
оплачиваются мутации.
______________________________________
******* ОПИСАНИЕ ХАРАКТЕРИСТИК
Жизнеспособность - запас единиц
жизни.
Регенерация - сколько единиц жизни
восстанавливается в бою после
полученного урона.
Подвижность - чем она выше, тем
больше атак за раунд боя.
Уровень агрессии - сколько клеток
можно захватить, то есть наибольший
размер организма.
Уровень сенсоров - как далеко вокруг
своего тела видит тривен.
Щупальца - органы, которые сразу
после появления ползут к врагу и,
добравшись до цели, вредят ей,
понижая его характеристики.
Щупальце пропадает по прибытии, но
их число не падает ниже одного.
Уровень щупалец - их скорость,
не больше 10.
Оружие тривена:
Шип - колющая атака, спереди.
Лезвия - режущая атака, по бокам.
Клешни - рубящая атака, спереди
по бокам.
Боевой хвост - удушающая атака,
сзади.
Споры - кислотная атака, всем
телом.
Для каждого вида атаки есть своя
защита, которая ослабляет урон.
______________________________________
******* СИСТЕМА БОЯ
Бой идет без твоего участия,
раунд за раундом. Первым бьет
нападающий - на одну атаку больше
своей подвижности, затем так же
отвечает защитник. Каждая атака
пускает в ход всё оружие, защиты
смягчают урон, а после него
работает регенерация.
Если бой затянулся дольше 21
раунда, среда начинает ранить
обоих бойцов, и с каждым раундом
всё сильнее.
Проигравший защитник может усилить
одну из своих защит.
______________________________________
******* ОБЩАЯ ИНФОРМАЦИЯ
Игра "Тривены", версия 1.0.
Придумала и сделала команда
Тривенов.
Почта: team@trivens.example
Сайт: trivens.example
Рисунки и звуки игры тоже
сделаны нами.
Удачной охоты, тривен!
______________________________________
******* КЛАВИШИ
Всю игру можно провести без мыши.
Стрелки - двигают рамку по полю.
Enter или пробел - то же, что
щелчок по клетке под рамкой.
Home - рамка к ближайшей своей
клетке.
В режиме мутации (M) стрелки вверх
и вниз выбирают характеристику,
а Enter покупает её.
J - журнал игры.
Ctrl+S - сохранить,
Ctrl+O - загрузить.
Alt с подчёркнутой буквой - меню.</source>
        <translation>******* A BIT OF HISTORY.
You are a triven, a living organism
that happened to be born in a very
hostile world. Beside you live and
grow other trivens, every bit as
hungry as you are. There is no
bargaining: they don't know the word
"friendship" and respect only force.
So get ready - battles cannot
be avoided. The strongest survives!
______________________________________
******* THE START.
On the left is the board. At first
only your own cell can be seen on
it, all the rest is hidden.
Press "Turn" - your sensors will
switch on and show the neighbouring
cells. The higher your sensor level,
the farther you see.
Your aggression level grows by
itself, and all your other traits
you develop yourself.
Try to capture one free cell every
turn, as far as your aggression
level allows.
In one turn you may make one
capture and one mutation.
Every cell yields one amino acid
per turn, and amino acids pay
for mutations.
______________________________________
******* THE TRAITS
Vitality - your store of life
units.
Regeneration - how many life units
come back in battle after the
damage taken.
Mobility - the higher it is, the
more attacks in a round of battle.
Aggression level - how many cells
you can capture, that is, the
largest size of the organism.
Sensor level - how far around its
body the triven sees.
Tentacles - organs that crawl
towards an enemy as soon as they
appear and, having reached it,
harm it by lowering its traits.
A tentacle is gone once it arrives,
but never fewer than one remain.
Tentacle level - their speed,
no more than 10.
The triven's weapons:
Spike - piercing attack, in front.
Blades - cutting attack, at the sides.
Claws - chopping attack, at the
front sides.
Battle tail - choking attack,
from behind.
Spores - acid attack, with the
whole body.
For every kind of attack there is a
defence that softens the damage.
______________________________________
******* THE BATTLE
The battle goes on without you,
round after round. The attacker
strikes first - one attack more than
its mobility, then the defender
answers the same way. Every attack
brings all weapons into play, the
defences soften the damage, and
regeneration works after it.
If a battle lasts longer than 21
rounds, the world starts to wound
both fighters, harder with every
round.
A beaten defender may strengthen
one of its defences.
______________________________________
******* ABOUT THE GAME
The game "Trivens", version 1.0.
Thought up and made by the
Trivens team.
Mail: team@trivens.example
Site: trivens.example
The game's pictures and sounds
are our own work too.
Good hunting, triven!
______________________________________
******* KEYS
The whole game can be played
without a mouse.
Arrows - move the frame on the board.
Enter or Space - the same as a click
on the cell under the frame.
Home - the frame back to the nearest
cell of your own.
In mutation mode (M) the Up and Down
arrows choose a trait, and Enter
buys it.
J - the journal of the game.
Ctrl+S - save,
Ctrl+O - load.
Alt with the underlined letter -
the menus.</translation>
    </message>
</context>
<context>
    <name>JournalWindow</name>
    <message>
        <source>Журнал - ТРИВЕНЫ</source>
        <translation>Journal - TRIVENS</translation>
    </message>
    <message>
        <source>Журнал</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Все сообщения игры с номером хода, последнее внизу</source>
        <translation>Every message of the game with its turn, the newest at the bottom</translation>
    </message>
    <message>
        <source>Ход %1: %2</source>
        <translation>Turn %1: %2</translation>
    </message>
</context>
<context>
    <name>MenuWindow</name>
    <message>
        <source>Тривены v1.0</source>
        <translation>Trivens v1.0</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Введите свое имя:</source>
        <translation>Enter your name:</translation>
    </message>
    <message>
        <source>Ок!</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>OrganismValuesForm</name>
    <message>
        <source>Характеристика тривена:</source>
        <translation>Traits of the triven:</translation>
    </message>
    <message>
        <source>Жизнеспособность:</source>
        <translation>Vitality:</translation>
    </message>
    <message>
        <source>Регенерация:</source>
        <translation>Regeneration:</translation>
    </message>
    <message>
        <source>Подвижность:</source>
        <translation>Mobility:</translation>
    </message>
    <message>
        <source>Захваченных клеток:</source>
        <translation>Cells captured:</translation>
    </message>
    <message>
        <source>Уровень агрессии:</source>
        <translation>Aggression level:</translation>
    </message>
    <message>
        <source>Уровень сенсоров:</source>
        <translation>Sensor level:</translation>
    </message>
    <message>
        <source>Щупальца:</source>
        <translation>Tentacles:</translation>
    </message>
    <message>
        <source>Уровень щупалец:</source>
        <translation>Tentacle level:</translation>
    </message>
    <message>
        <source>Выиграно сражений:</source>
        <translation>Battles won:</translation>
    </message>
</context>
<context>
    <name>StatsPanelForm</name>
    <message>
        <source>АМИНОКИСЛОТ</source>
        <translation>AMINO ACIDS</translation>
    </message>
    <message>
        <source>Мутация +</source>
        <translation>Mutation +</translation>
    </message>
    <message>
        <source>УПРАВЛЕНИЕ</source>
        <translation>CONTROLS</translation>
    </message>
    <message>
        <source>Esc  -  выход</source>
        <translation>Esc  -  exit</translation>
    </message>
    <message>
        <source>Delete  -  меню</source>
        <translation>Delete  -  menu</translation>
    </message>
    <message>
        <source>F1  -  справка</source>
        <translation>F1  -  help</translation>
    </message>
    <message>
        <source>M  -  мутация</source>
        <translation>M  -  mutation</translation>
    </message>
    <message>
        <source>H  -  ход</source>
        <translation>H  -  turn</translation>
    </message>
</context>
<context>
    <name>StatusBarForm</name>
    <message>
        <source>Тривены - игра команды Тривенов</source>
        <translation>Trivens - a game by the Trivens team</translation>
    </message>
</context>
<context>
    <name>TitlePanelForm</name>
    <message>
        <source>Т Р И В Е Н Ы</source>
        <translation>T R I V E N S</translation>
    </message>
</context>
<context>
    <name>WeaponValuesForm</name>
    <message>
        <source>Уровень шипа:</source>
        <translation>Spike level:</translation>
    </message>
    <message>
        <source>Уровень лезвий:</source>
        <translation>Blade level:</translation>
    </message>
    <message>
        <source>Уровень клешней:</source>
        <translation>Claw level:</translation>
    </message>
    <message>
        <source>Уровень хвоста:</source>
        <translation>Tail level:</translation>
    </message>
    <message>
        <source>Уровень спор:</source>
        <translation>Spore level:</translation>
    </message>
    <message>
        <source>Защита от колющей атаки:</source>
        <translation>Piercing defence:</translation>
    </message>
    <message>
        <source>Защита от режущей атаки:</source>
        <translation>Cutting defence:</translation>
    </message>
    <message>
        <source>Защита от рубящей атаки:</source>
        <translation>Chopping defence:</translation>
    </message>
    <message>
        <source>Защита от удушающей атаки:</source>
        <translation>Choking defence:</translation>
    </message>
    <message>
        <source>Защита от кислотной атаки:</source>
        <translation>Acid defence:</translation>
    </message>
</context>
<context>
    <name>trivens</name>
    <message>
        <source>Битва проиграна! :-(</source>
        <translation>Battle lost! :-(</translation>
    </message>
    <message>
        <source>%1 напал на  %2 и ПОБЕДИЛ!</source>
        <translation>%1 attacked %2 and WON!</translation>
    </message>
    <message>
        <source>На нас напал %1 и победил! :-(</source>
        <translation>%1 attacked us and won! :-(</translation>
    </message>
    <message>
        <source>Ну, все, БЛИН! Замочили меня! :-(</source>
        <translation>Well, that's it, DARN! They wiped me out! :-(</translation>
    </message>
    <message>
        <source>За ход можно проводить только одну мутацию!</source>
        <translation>Only one mutation a turn!</translation>
    </message>
    <message>
        <source>Понижен уровень ЖИЗНЕСПОСОБНОСТИ у тривена: </source>
        <translation>Lowered the VITALITY of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень РЕГЕНЕРАЦИИ у тривена: </source>
        <translation>Lowered the REGENERATION of triven: </translation>
    </message>
    <message>
        <source>Понижена ПОДВИЖНОСТЬ у тривена: </source>
        <translation>Lowered the MOBILITY of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень СЕНСОРОВ у тривена: </source>
        <translation>Lowered the SENSOR level of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ШУПАЛЕЦ у тривена: </source>
        <translation>Lowered the TENTACLE level of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ШИПА у тривена: </source>
        <translation>Lowered the SPIKE level of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ЛЕЗВИЙ у тривена: </source>
        <translation>Lowered the BLADE level of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень КЛЕШНЕЙ у тривена: </source>
        <translation>Lowered the CLAW level of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень БОЕВОГО ХВОСТА у тривена: </source>
        <translation>Lowered the BATTLE TAIL level of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень СПОР у тривена: </source>
        <translation>Lowered the SPORE level of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ЗАЩИТЫ ОТ КОЛЮЩЕЙ АТАКИ у тривена: </source>
        <translation>Lowered the PIERCING DEFENCE of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ЗАЩИТЫ ОТ РЕЖУЩЕЙ АТАКИ у тривена: </source>
        <translation>Lowered the CUTTING DEFENCE of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ЗАЩИТЫ ОТ РУБЯЩЕЙ АТАКИ у тривена: </source>
        <translation>Lowered the CHOPPING DEFENCE of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ЗАЩИТЫ ОТ УДУШАЮЩЕЙ АТАКИ у тривена: </source>
        <translation>Lowered the CHOKING DEFENCE of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень ЗАЩИТЫ ОТ КИСЛОТНОЙ АТАКИ у тривена: </source>
        <translation>Lowered the ACID DEFENCE of triven: </translation>
    </message>
    <message>
        <source>Понижен уровень АМИНОКИСЛОТ у тривена: </source>
        <translation>Drained the AMINO ACIDS of triven: </translation>
    </message>
    <message>
        <source>Саботаж не удался! :-(</source>
        <translation>Sabotage failed! :-(</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ! Враг провел саботаж!</source>
        <translation>ALERT! The enemy has sabotaged us!</translation>
    </message>
    <message>
        <source>УРА-А-А! Я самый крутой тривен! Всэх зарэзаль! :-)</source>
        <translation>HOORA-A-AY! I am ze coolest triven! I slayed zem all! :-)</translation>
    </message>
    <message>
        <source>Ход %1</source>
        <translation>Turn %1</translation>
    </message>
    <message>
        <source>Язык изменится при следующем запуске</source>
        <translation>The language changes at the next start</translation>
    </message>
    <message>
        <source>Показать эту справку и выйти.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Показать версию и выйти.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message numerus="yes">
        <source>%n байт</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>Папка</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>dd.MM.yy HH:mm</source>
        <extracomment>The date of a file in the file dialog, in the letters of QDateTime::toString: short, for a narrow column.</extracomment>
        <translation>MM/dd/yy HH:mm</translation>
    </message>
    <message>
        <source>Тривены</source>
        <translation>Trivens</translation>
    </message>
    <message>
        <source>Пошаговая стратегия: растите свой организм, покупайте мутации и сражайтесь с четырьмя соперниками в тумане войны.</source>
        <translation>A turn-based strategy game: grow your organism, buy mutations and fight four rivals under the fog of war.</translation>
    </message>
    <message>
        <source>Показывать каждое окно в N раз крупнее в этом запуске, N от 1 до 4.</source>
        <translation>Show every window N times bigger for this run, N from 1 to 4.</translation>
    </message>
    <message>
        <source>Без звука в этом запуске.</source>
        <translation>No sound in this run.</translation>
    </message>
    <message>
        <source>Сохранённая игра (.trv), которую открыть сразу.</source>
        <translation>A saved game (.trv) to open at once.</translation>
    </message>
    <message>
        <source>--scale принимает целое число от 1 до 4</source>
        <translation>--scale takes a whole number from 1 to 4</translation>
    </message>
    <message>
        <source>можно открыть только одну сохранённую игру</source>
        <translation>only one saved game can be opened</translation>
    </message>
    <message>
        <source>Играет целые партии Тривенов без окон, по настоящим правилам, и печатает по строке на партию и итог; с --check это долгая проверка правил.</source>
        <translation>Plays whole games of Trivens headless with the real rules and prints one line per game and a summary; with --check it is the soak test of the rules.</translation>
    </message>
    <message>
        <source>Зерно первой партии; партия k берёт N + k (по умолчанию 1).</source>
        <translation>Seed of the first game; game k uses N + k (default 1).</translation>
    </message>
    <message>
        <source>Число партий (по умолчанию 1).</source>
        <translation>Number of games (default 1).</translation>
    </message>
    <message>
        <source>Сколько партий играть одновременно, каждую в своём потоке (по умолчанию 1).</source>
        <translation>How many games to play at once, each on a thread of its own (default 1).</translation>
    </message>
    <message>
        <source>Партия, идущая дольше N ходов, не закончена (по умолчанию 1000).</source>
        <translation>A game still running after N turns is unfinished (default 1000).</translation>
    </message>
    <message>
        <source>Проверять инварианты после каждого действия и хода; при нарушении выйти с кодом 1.</source>
        <translation>Check the invariants after every action and turn; exit 1 on a fault.</translation>
    </message>
    <message>
        <source>Без строки на партию, только итог.</source>
        <translation>No line per game, only the summary.</translation>
    </message>
    <message>
        <source>Записать последнее состояние каждой партии в DIR/seed-N.trv, а рядом его историю.</source>
        <translation>Write the last state of every game to DIR/seed-N.trv, its history beside it.</translation>
    </message>
    <message>
        <source>лишний аргумент %1</source>
        <translation>unexpected argument %1</translation>
    </message>
    <message>
        <source>--%1 ждёт число от 0 до %2</source>
        <translation>--%1 needs a number from 0 to %2</translation>
    </message>
    <message>
        <source>не удаётся создать %1</source>
        <translation>cannot create %1</translation>
    </message>
    <message>
        <source>Печатает сохранённую игру Тривенов как JSON на стандартный вывод или, с кодом выхода 1, на стандартный вывод ошибок причину, по которой игра не стала бы её загружать.</source>
        <translation>Prints a saved game of Trivens as JSON on standard output, or the reason why the game would refuse to load it on standard error with exit code 1.</translation>
    </message>
    <message>
        <source>Сохранённая игра (.trv).</source>
        <translation>The saved game (.trv).</translation>
    </message>
    <message>
        <source>нужна одна сохранённая игра</source>
        <translation>one saved game is needed</translation>
    </message>
    <message>
        <source>Файл не удается создать... :(</source>
        <translation>Can't create the file... :(</translation>
    </message>
    <message>
        <source>Файл не удается открыть... :(</source>
        <translation>Can't open the file... :(</translation>
    </message>
    <message>
        <source>Показывает количество захваченных клеток.</source>
        <translation>Shows how many cells you have captured.</translation>
    </message>
    <message>
        <source>Количество выигранных сражений!</source>
        <translation>The number of battles won!</translation>
    </message>
    <message>
        <source>Мои щупальца совершенны! :-)</source>
        <translation>My tentacles are perfect! :-)</translation>
    </message>
    <message>
        <source>Эта клетка еще не моя... надо ее заразить! :-)</source>
        <translation>This cell isn't mine yet... must infect it! :-)</translation>
    </message>
    <message>
        <source>Это всё мои-и-и клетки, клё-ё-ёво!!!</source>
        <translation>These are all mi-i-ine cells, coo-o-ool!!!</translation>
    </message>
    <message>
        <source>Внимание!!! ВРАГ! ВРАГ! УНИЧТОЖИТЬ ВРАГА!!!</source>
        <translation>Attention!!! ENEMY! ENEMY! DESTROY THE ENEMY!!!</translation>
    </message>
    <message>
        <source>Мои сенсоры не позволяют сканировать этот сектор!</source>
        <translation>My sensors can't scan this sector!</translation>
    </message>
    <message>
        <source>Масштаб изменится при следующем запуске</source>
        <translation>The scale changes at the next start</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Мутация +</source>
        <translation>Mutation +</translation>
    </message>
    <message>
        <source>%1/%2 ед.</source>
        <translation>%1/%2 units</translation>
    </message>
    <message>
        <source>Для мутации требуется %1 аминокислот</source>
        <translation>The mutation needs %1 amino acids</translation>
    </message>
    <message>
        <source>Тривены (*.trv)</source>
        <translation>Trivens (*.trv)</translation>
    </message>
    <message>
        <source>Игру не удаётся сохранить в %1: %2.</source>
        <translation>The game cannot be kept in %1: %2.</translation>
    </message>
    <message>
        <source>папке игры</source>
        <translation>the game's folder</translation>
    </message>
    <message>
        <source>нет домашней папки</source>
        <translation>there is no home folder</translation>
    </message>
    <message>
        <source>нет свободного имени файла</source>
        <translation>no free file name is left</translation>
    </message>
    <message>
        <source>имя не записывается в файл</source>
        <translation>a name cannot be stored in the file</translation>
    </message>
    <message>
        <source>на месте файла не обычный файл</source>
        <translation>something other than a regular file stands in the file's place</translation>
    </message>
    <message>
        <source>нет места на диске</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>файл больше, чем разрешено</source>
        <translation>the file is larger than allowed</translation>
    </message>
    <message>
        <source>нет доступа к папке %1</source>
        <translation>no access to the folder %1</translation>
    </message>
    <message>
        <source>папка %1 только для чтения</source>
        <translation>the folder %1 is read-only</translation>
    </message>
    <message>
        <source>нет папки %1</source>
        <translation>the folder %1 does not exist</translation>
    </message>
    <message>
        <source>%1 не папка</source>
        <translation>%1 is not a folder</translation>
    </message>
    <message>
        <source>на месте файла папка</source>
        <translation>a folder stands in the file's place</translation>
    </message>
    <message>
        <source>ошибка записи на диск</source>
        <translation>the disk failed to write</translation>
    </message>
    <message>
        <source>ошибка записи: %1</source>
        <translation>write error: %1</translation>
    </message>
    <message>
        <source>Эта игра идёт в другом окне: здесь она сохраняется как новая</source>
        <translation>This game is being played in another window: here it is kept as a new one</translation>
    </message>
    <message>
        <source>игра повреждена: %1 организма %2 равно %3, а бывает от %4 до %5</source>
        <translation>the game is damaged: %1 of organism %2 is %3, but it can only be %4 to %5</translation>
    </message>
    <message>
        <source>игра повреждена: progress щупальца %1 организма %2 равно %3, а бывает от 0 до %4</source>
        <translation>the game is damaged: progress of tentacle %1 of organism %2 is %3, but it can only be 0 to %4</translation>
    </message>
    <message>
        <source>игра повреждена: владелец клетки (%1, %2) равен %3, а бывает от 0 до 5</source>
        <translation>the game is damaged: the owner of cell (%1, %2) is %3, but it can only be 0 to 5</translation>
    </message>
    <message>
        <source>игра повреждена: размер организма %1 равен %2, а клеток у него %3</source>
        <translation>the game is damaged: the size of organism %1 is %2, but it has %3 cells</translation>
    </message>
    <message>
        <source>игра повреждена: организм %1 отмечен живым, а клеток у него нет</source>
        <translation>the game is damaged: organism %1 is marked alive but has no cell</translation>
    </message>
    <message>
        <source>игра повреждена: организм %1 отмечен мёртвым, а клеток у него %2</source>
        <translation>the game is damaged: organism %1 is marked dead but has %2 cells</translation>
    </message>
    <message>
        <source>игра повреждена: у организма %1 щупалец %2, а занятых мест для них %3</source>
        <translation>the game is damaged: organism %1 has %2 tentacles, but %3 of their slots are in use</translation>
    </message>
    <message>
        <source>игра повреждена: у противника %1 отмечены мутация или захват, которые бывают только у игрока</source>
        <translation>the game is damaged: opponent %1 is marked with a mutation or a capture, which only the player can have</translation>
    </message>
    <message>
        <source>игра повреждена: номер хода равен %1, а бывает от 0 до %2</source>
        <translation>the game is damaged: the turn is %1, but it can only be 0 to %2</translation>
    </message>
    <message>
        <source>игра повреждена: файл обрывается на записи организма %1</source>
        <translation>the game is damaged: the file ends in the record of organism %1</translation>
    </message>
    <message>
        <source>игра повреждена: длина имени организма %1 равна %2, а бывает от 1 до 256</source>
        <translation>the game is damaged: the name length of organism %1 is %2, but it can only be 1 to 256</translation>
    </message>
    <message>
        <source>игра повреждена: длина файла %1, а по длинам имён в нём должна быть %2</source>
        <translation>the game is damaged: the file is %1 bytes long, but its name lengths make it %2</translation>
    </message>
    <message>
        <source>это не сохранённая игра Тривенов</source>
        <translation>this is not a saved game of Trivens</translation>
    </message>
    <message>
        <source>игра повреждена: имя организма %1 без завершающего нуля</source>
        <translation>the game is damaged: the name of organism %1 has no closing zero byte</translation>
    </message>
    <message>
        <source>игра повреждена: имя организма %1 — не текст в кодировке Windows-1251</source>
        <translation>the game is damaged: the name of organism %1 is not Windows-1251 text</translation>
    </message>
    <message>
        <source>файл не удается прочитать</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>это не файл, а папка, устройство или канал</source>
        <translation>this is not a file but a folder, a device or a pipe</translation>
    </message>
    <message>
        <source>такого файла нет</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>нет прав на чтение этого файла</source>
        <translation>you have no right to read this file</translation>
    </message>
    <message>
        <source>Картинка PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Итоги игры</source>
        <translation>Game summary</translation>
    </message>
    <message>
        <source>Ход игры</source>
        <translation>How the game went</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Сохранить картинку</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Картинку не удается сохранить... :(</source>
        <translation>The picture cannot be saved... :(</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ходов</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Клеток</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Лучшие победы</source>
        <translation>Best victories</translation>
    </message>
    <message>
        <source>Последние игры</source>
        <translation>Last games</translation>
    </message>
    <message>
        <source>победа</source>
        <translation>victory</translation>
    </message>
    <message>
        <source>поражение</source>
        <translation>defeat</translation>
    </message>
    <message>
        <source>Тривен</source>
        <translation>Triven</translation>
    </message>
    <message>
        <source>Больше всего
клеток (ход)</source>
        <translation>Most cells
(turn)</translation>
    </message>
    <message>
        <source>Аминокислот,
больше всего</source>
        <translation>Most amino
acids</translation>
    </message>
    <message>
        <source>Нападения:
победы/пораж.</source>
        <translation>Attacks:
won/lost</translation>
    </message>
    <message>
        <source>Оборона:
победы/пораж.</source>
        <translation>Defences:
won/lost</translation>
    </message>
    <message>
        <source>Свободных
клеток</source>
        <translation>Free cells
taken</translation>
    </message>
    <message>
        <source>Отнято
у других</source>
        <translation>Taken from
the others</translation>
    </message>
    <message>
        <source>Мутаций</source>
        <translation>Mutations</translation>
    </message>
    <message>
        <source>Щупалец</source>
        <translation>Tentacles</translation>
    </message>
    <message>
        <source>Саботажей</source>
        <translation>Sabotages</translation>
    </message>
    <message>
        <source>Конец
(ход)</source>
        <translation>End
(turn)</translation>
    </message>
    <message>
        <source>Победа!</source>
        <translation>Victory!</translation>
    </message>
    <message>
        <source>Поражение...</source>
        <translation>Defeat...</translation>
    </message>
    <message>
        <source>Ходов сыграно: %1</source>
        <translation>Turns played: %1</translation>
    </message>
    <message>
        <source>Русский</source>
        <extracomment>The name of the language of this translation, in that language itself, for the menu of languages.</extracomment>
        <translation>English</translation>
    </message>
    <message>
        <source>Язык этого запуска, по его коду: %1.</source>
        <translation>The language of this run, by its code: %1.</translation>
    </message>
    <message>
        <source>--lang принимает код языка: %1</source>
        <translation>--lang takes the code of a language: %1</translation>
    </message>
    <message>
        <source>Не удаётся открыть %1: на этом компьютере нет программы, которая его откроет.</source>
        <translation>Cannot open %1: this computer has no program to open it with.</translation>
    </message>
    <message>
        <source>--save ждёт имя папки, не пустое</source>
        <translation>--save needs a folder name, not an empty one</translation>
    </message>
    <message>
        <source>нет экрана для окна игры: запустите её в графическом сеансе (X11 или Wayland)</source>
        <translation>there is no display for the game's window: start it in a graphical session (X11 or Wayland)</translation>
    </message>
    <message>
        <source>не закончена</source>
        <translation>unfinished</translation>
    </message>
    <message>
        <source>зерно %1, ходов: %2, %3, клеток: %4</source>
        <translation>seed %1 turns %2 %3 sizes %4</translation>
    </message>
    <message>
        <source>зерно %1: нарушен инвариант: %2</source>
        <translation>seed %1: invariant broken at %2</translation>
    </message>
    <message>
        <source>зерно %1: партию не удалось записать</source>
        <translation>seed %1: the game could not be saved</translation>
    </message>
    <message>
        <source>партий: %1; побед: %2, поражений: %3, не закончено: %4; ходов: %5 за %6 с (%7 в секунду)%8</source>
        <translation>%1 games: %2 victories, %3 defeats, %4 unfinished; %5 turns in %6 s (%7 turns/s)%8</translation>
    </message>
    <message>
        <source>, нарушений нет</source>
        <translation>, no violation</translation>
    </message>
    <message>
        <source>Настройки не удаётся сохранить в %1: %2.</source>
        <translation>The settings cannot be saved in %1: %2.</translation>
    </message>
    <message>
        <source>файл занят другой запущенной игрой</source>
        <translation>the file is held by another running game</translation>
    </message>
    <message>
        <source>Рекорды не удаётся сохранить в %1: %2.</source>
        <translation>The records cannot be saved in %1: %2.</translation>
    </message>
    <message>
        <source>Эта клетка не граничит с моими: заразить можно только соседнюю!</source>
        <translation>This cell does not touch mine: only a neighbour can be infected!</translation>
    </message>
    <message>
        <source>Агрессии не хватает: для новой клетки нужен уровень агрессии выше %1!</source>
        <translation>Not aggressive enough: a new cell needs an aggression level above %1!</translation>
    </message>
    <message>
        <source>За ход можно захватить только одну клетку!</source>
        <translation>Only one capture a turn!</translation>
    </message>
    <message>
        <source>В режиме мутации клетки не захватываются!</source>
        <translation>No captures in mutation mode!</translation>
    </message>
    <message>
        <source>Игра %1</source>
        <translation>Game %1</translation>
    </message>
    <message numerus="yes">
        <source>%n ед.</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Клетки</source>
        <translation>Cells</translation>
    </message>
    <message>
        <source>Клетки по ходам</source>
        <translation>Cells turn by turn</translation>
    </message>
    <message>
        <source>Итоги тривенов</source>
        <translation>The trivens' figures</translation>
    </message>
    <message>
        <source>%1 %2. Своих клеток в конце: %3, больше всего: %4 (ход %5).</source>
        <translation>%1 %2. Own cells at the end: %3, at most: %4 (turn %5).</translation>
    </message>
    <message>
        <source>Клетки каждого тривена по ходам, с %1 по %2.</source>
        <translation>Each triven's cells turn by turn, from turn %1 to %2.</translation>
    </message>
    <message>
        <source>%1: в конце %2, больше всего %3 (ход %4).</source>
        <translation>%1: %2 at the end, at most %3 (turn %4).</translation>
    </message>
    <message>
        <source>%1: больше всего %2 (ход %3), погиб на %4-м ходу.</source>
        <translation>%1: at most %2 (turn %3), died on turn %4.</translation>
    </message>
<message>
        <source>%1, ход %2, клеток: %3 (%4)</source>
        <translation>%1, turn %2, cells: %3 (%4)</translation>
    </message>
    <message>
        <source>Не читается: %1</source>
        <translation>Cannot be read: %1</translation>
    </message>
</context>
</TS>