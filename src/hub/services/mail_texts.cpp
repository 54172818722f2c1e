#include "hub/services/mail_texts.h"

#include <algorithm>
#include <array>

namespace vantorels::hub {
namespace {

constexpr std::array<MailTexts, 21> table{{
    {"english", "Regarding Issue/Feedback", "Device OS : ", "Device Manufacturer : ", "Device Model : ", "Hello KWB,",
     "Game: ", "For Version: ", "Write Your Issue : ", "For Level: ", "Comment : "},
    {"arabic", "فيما يتعلق بمسألة أو ردود الفعل", "نظام تشغيل الجهاز : ", "الشركة المصنعة للجهاز : ", "طراز الجهاز : ",
     "مرحبا KWB,", "لعبه: ", "للإصدار: ", "اكتب مشكلتك : ", "للمستوى: ", "تعليق : "},
    {"danish", "vedrørende spørgsmål eller feedback", "enhedsoperativsystem: ", "enhed producent: ", "enhedsmodel: ",
     "Hello KWB,", "spil: ", "for version: ", "skriv dit problem: ", "for niveau: ", "kommentar: "},
    {"french", "concernant le problème ou les commentaires",
     "système d'exploitation de l'appareil : ", "Fabricant de l'appareil : ", "Modèle d'appareil : ", "bonjour KWB,",
     "Jeu: ", "pour la version: ", "écrire votre problème: ", "pour le niveau: ", "commentaire: "},
    {"german", "in Bezug auf Problem oder Feedback",
     "Betriebssystem des Geräts: ", "Gerätehersteller: ", "Gerätemodell: ", "Hallo KWB,",
     "Spiel: ", "für Version: ", "schreibe dein Problem: ", "für das Niveau: ", "Kommentar: "},
    {"greek", "σχετικά με την έκδοση ή την ανατροφοδότηση",
     "λειτουργικό σύστημα συσκευής: ", "κατασκευαστή συσκευών: ", "μοντέλο συσκευής: ", "γεια KWB,",
     "παιχνίδι: ", "για έκδοση: ", "γράψτε το πρόβλημά σας: ", "για επίπεδο: ", "σχόλιο: "},
    {"italian", "per quanto riguarda la questione o il feedback",
     "sistema operativo del dispositivo: ", "produttore del dispositivo: ", "Modello del dispositivo: ", "ciao KWB,",
     "gioco: ", "per versione: ", "scrivi il tuo problema: ", "per livello: ", "commento: "},
    {"japanese", "問題やフィードバックに関して",
     "デバイスのオペレーティングシステム: ", "デバイスメーカー: ", "デバイスモデル: ", "こんにちはKWB,",
     "ゲーム: ", "バージョン: ", "あなたの問題を書く: ", "レベルの: ", "コメント: "},
    {"korean", "문제 또는 피드백 관련", "장치 운영 체제: ", "장치 제조업체: ", "장치 모델: ", "안녕하십니까?,",
     "경기: ", "버전: ", "문제를 적어 라.: ", "수준: ", "논평: "},
    {"malay", "mengenai isu atau maklum balas", "sistem pengendalian peranti: ", "pengeluar peranti: ",
     "model peranti: ", "hello KWB,", "permainan: ", "untuk versi: ", "tulis isu anda: ", "untuk tahap: ", "komen: "},
    {"polish", "dotyczące problemu lub opinii",
     "system operacyjny urządzenia: ", "producent urządzenia: ", "model urządzenia: ", "cześć KWB,",
     "gra: ", "dla wersji: ", "napisz swój problem: ", "na poziom: ", "komentarz: "},
    {"portuguese", "sobre questão ou feedback",
     "sistema operacional do dispositivo: ", "fabricante do dispositivo: ", "modelo do dispositivo: ", "ola KWB,",
     "jogos: ", "para versão: ", "escreva seu problema: ", "para nível: ", "Comente: "},
    {"russian", "относительно вопроса или обратной связи",
     "операционная система устройства: ", "производитель устройств: ", "модель устройства: ", "привет KWB,",
     "игра: ", "для версии: ", "написать свой вопрос: ", "для уровня: ", "комментарий: "},
    {"spanish", "con respecto a la cuestión o comentarios",
     "sistema operativo del dispositivo: ", "fabricante del dispositivo: ", "modelo de dispositivo: ", "hola KWB,",
     "juego: ", "para la versión: ", "escribe tu problema: ", "para el nivel: ", "comentario: "},
    {"swedish", "angående problem eller feedback", "enhetens operativsystem: ", "enhetstillverkare: ", "enhetsmodell: ",
     "hej KWB,", "spel: ", "för version: ", "skriv din fråga: ", "för nivå: ", "kommentar: "},
    {"turkish", "konu ile ilgili veya geribildirim", "cihaz işletim sistemi: ", "cihaz üreticisi: ", "cihaz modeli: ",
     "merhaba KWB,", "oyun: ", "versiyon için: ", "Write Your Issue : ", "seviye için: ", "yorum Yap: "},
    {"vietnamese", "về vấn đề hoặc phản hồi",
     "hệ điều hành thiết bị: ", "nhà sản xuất thiết bị: ", "mô hình thiết bị: ", "xin chào KWB,",
     "trò chơi: ", "cho phiên bản: ", "viết vấn đề của bạn: ", "cho cấp độ: ", "bình luận: "},
    {"chineses", "关于问题或反馈", "设备操作系统: ", "设备制造商: ", "设备模型: ", "你好KWB,",
     "游戏: ", "版本: ", "写下你的问题: ", "为水平: ", "评论: "},
    {"chineseT", "關於問題或反饋", "設備操作系統: ", "设备制造商: ", "設備模型: ", "你好KWB,",
     "游戏: ", "版本: ", "写下你的问题: ", "為水平: ", "評論: "},
    {"dutch", "over kwestie of feedback", "apparaat besturingssysteem: ", "apparaatfabrikant: ", "apparaat model: ",
     "hallo KWB,", "spel: ", "voor versie: ", "schrijf uw probleem op: ", "voor niveau: ", "commentaar: "},
    {"czech", "týkající se problému nebo zpětné vazby", "operační systém zařízení: ", "výrobce zařízení: ",
     "model zařízení: ", "ahoj KWB,", "hra: ", "pro verzi: ", "napište svůj problém: ", "pro úroveň: ", "komentář: "},
}};

}  // namespace

const MailTexts* findMailTexts(std::string_view language) {
    const auto found = std::ranges::find(table, language, &MailTexts::language);
    return found == table.end() ? nullptr : &*found;
}

}  // namespace vantorels::hub
